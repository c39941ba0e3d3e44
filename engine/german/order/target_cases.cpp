// How German noun groups are governed in the target and which grammatical values the target generation
// reads: the government of prepositions and bare groups by the clause verb or a governing noun (with
// built-in rules for frequent time and place phrases), dative objects, the English "to", the genitive
// after numerals, and every group's gender, number and target case with the target prepositions of the
// oblique cases.

#include "engine/german/expression.h"

#include "engine/german/common/clause_walk.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/case_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_match.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The case-gender code of word i's noun group; null outside a noun group. Its digits are the cases (the
// genders are letters).
const QString* caseCode(TExpressionDe& s, int i) {
    return s.IsInNounGroup(i) ? &s.GetWords()->GetWord(i)->GetGroup()->CaseText : nullptr;
}

// The code of word i's noun group holds every digit of x (and x is digits and not empty).
bool codeHolds(TExpressionDe& s, int i, const QString& x) {
    const QString* code = caseCode(s, i);
    if (!code || x.isEmpty()) return false;
    for (QChar ch : x)
        if (!ch.isDigit() || !textmatch::hasChar(*code, ch)) return false;
    return true;
}

// The code of word i's noun group holds a digit of x.
bool codeHasAny(TExpressionDe& s, int i, const QString& x) {
    const QString* code = caseCode(s, i);
    if (!code) return false;
    for (QChar ch : x)
        if (ch.isDigit() && textmatch::hasChar(*code, ch)) return true;
    return false;
}

TBaseExprGroup* groupOf(TExpressionDe& s, int i) {
    return s.GetWords()->GetWord(i)->GetGroup();
}

void addTargetPreposition(TBaseExprGroup* group, const QString& text) {
    group->TextsBefore.append(text);
    group->IncludeFlag(GFlagTargetPreposition);
}

// The government of word w for the preposition text (empty: a bare group), with the group's code when
// given; the case (CaseNone: none) and the target preposition.
TCase governmentOf(TExpressionDe& s, int w, QString& preposition, const QString& code) {
    if (!s.IsValidIndex(w)) return CaseNone;
    TRection rection;
    if (!s.GetWords()->GetWord(w)->GetRectionFor(preposition, code, false, rection)) return CaseNone;
    return rection.First;
}

// The built-in renderings of frequent time and place phrases; true when one applied (the case, if any,
// in c).
bool applyBuiltInRule(TExpressionDe& s, int g, int i, int v, TCase& c) {
    TExprWordsDe* words = s.GetWords();
    TBaseExprWord* p = words->GetWord(g);
    const QString t = TExpressionDe::WithoutSenseNumber(p->Text);
    const int last = s.GetGroupLast(i);
    const int target = s.TargetLanguage;
    const bool accusative = s.NounGroupCaseMatches(i, u"48"_s, true, false);
    const bool dative = s.NounGroupCaseMatches(i, u"37"_s, true, false);
    const auto render = [&](const QString& polish, TCase polishCase, const QString& english) {
        if (target == LanguagePolish) {
            p->FixedRendering = polish;
            if (polishCase > CaseNone) c = polishCase;
        } else if (target == LanguageEnglish && !english.isEmpty()) {
            p->FixedRendering = english;
        }
        return true;
    };
    // a. "am Montag", "am Tag".
    if (t == u"an"_s && !accusative &&
        (s.BaseFormIs(last, u"Tag"_s) || s.BaseFormInKnownCategory(last, TExpressionDe::KnownWeekday)))
        return render(u"w"_s, s.BaseFormIs(last, u"Tag"_s) ? CaseLocative : CaseAccusative, u"on"_s);
    // b. "am 5. Mai": the preposition falls silent and the date takes the genitive; English says "on"
    // the date (on 5 May).
    if (t == u"an"_s && !accusative && s.IsOrdinalDe(i) && i < last &&
        s.BaseFormInKnownCategory(last, TExpressionDe::KnownMonth)) {
        if (target == LanguageEnglish) return render(QString(), CaseNone, u"on"_s);
        p->ProducesOutput = 0;
        c = CaseGenitive;
        return true;
    }
    // c. "an der Stelle".
    if (t == u"an"_s && !accusative && s.BaseFormInList(last, u"<Stelle><Ort><Platz>"_tags))
        return render(u"na"_s, CaseLocative, u"on"_s);
    // d. "um 5 Uhr".
    if (t == u"um"_s && i < last && (s.WordIs(last, u"Uhr"_s) || s.WordIs(last, u"ein Uhr"_s))) {
        TBaseExprWord* hour = words->GetWord(last);
        if (target == LanguagePolish) {
            p->FixedRendering = u"o"_s;
            c = CaseLocative;
            hour->ReplaceTranslations(u"godzina *2"_s, true);
        } else if (target == LanguageEnglish) {
            p->FixedRendering = u"at"_s;
            hour->ReplaceTranslations(u"o'clock"_s, true);
        } else if (target == LanguageFrench) {
            p->FixedRendering = u"à"_s;
            hour->ReplaceTranslations(u"heure"_s, true);
        }
        return true;
    }
    // e. "in die Schule". English says "to school" but "into the house, the shop": only "Schule" takes "to";
    // the others keep the rendering of the preposition's sense.
    if (t == u"in"_s && accusative && !dative && s.BaseFormInList(last, u"<Schule><Haus><Geschäft><Laden>"_tags))
        return render(u"do"_s, CaseGenitive, s.BaseFormIs(last, u"Schule"_s) ? u"to"_s : QString());
    // e2. "auf der Hochzeit", "auf einer Konferenz": one is at a gathering, not on it.
    if (t == u"auf"_s && dative && !accusative && target == LanguageEnglish &&
        s.BaseFormInList(
            last, u"<Hochzeit><Party><Feier><Fest><Konferenz><Tagung><Messe><Konzert><Beerdigung>"
                  u"<Versammlung><Veranstaltung><Sitzung><Ausstellung><Geburtstagsfeier><Kongress>"_tags))
        return render(QString(), CaseNone, u"at"_s);
    // f. "zur Zeit".
    if (t == u"zu"_s && s.BaseFormIs(last, u"Zeit"_s)) return render(u"w"_s, CaseLocative, u"in"_s);
    // g. "nach Angaben".
    if (t == u"nach"_s && s.BaseFormIs(last, u"Angabe"_s))
        return render(u"według"_s, CaseGenitive, u"according to"_s);
    // h. "nach Berlin".
    if (t == u"nach"_s && (s.BaseFormInKnownCategory(i, TExpressionDe::KnownCountry) ||
                           s.BaseFormInKnownCategory(i, TExpressionDe::KnownCity)))
        return render(u"do"_s, CaseGenitive, u"to"_s);
    // i. "gegen 5 Uhr".
    if (t == u"gegen"_s && (s.BaseFormInList(last, u"<Zeit><Uhr><Minute>"_tags) || s.WordIs(last, u"ein Uhr"_s)))
        return render(u"około"_s, CaseGenitive, u"around"_s);
    // j. "für einen Monat", Polish only.
    if (t == u"für"_s && (s.BaseFormInList(last, u"<Zeit><Monat>"_tags) ||
                          s.BaseFormInKnownCategory(last, TExpressionDe::KnownWeekday))) {
        if (target == LanguagePolish) return render(u"na"_s, CaseAccusative, QString());
        return false;
    }
    // k. "mit" + dative of the instrument, Polish only.
    if (t == u"mit"_s && dative && s.BaseFormInList(v, u"<malen><schreiben><betrinken>"_tags) && target == LanguagePolish) {
        p->ProducesOutput = 0;
        c = CaseInstrumental;
        return true;
    }
    // l. "über" + a number, Polish only.
    if (t == u"über"_s && target == LanguagePolish &&
        (s.WordCategoryIs(i, CatNumeral) || s.WordHasFeature(i, FeatNumberLike)) &&
        !s.BaseFormIs(i, u"ein"_s))
        return render(u"ponad"_s, CaseAccusative, QString());
    return false;
}

} // namespace

// ---- ApplyPrepositionGovernment: the government of prepositions and bare groups ----

void TExpressionDe::ApplyPrepositionGovernment() {
    TExprWordsDe* words = GetWords();
    static const TTagList spatial{
        u"<in1><an1><auf1><hinter1><neben1><über1><unter1><vor1><zwischen1><in2><an2><auf2><hinter2><neben2>"
        u"<über2><unter2><vor2><zwischen2><vor3><über3>"};
    for (TClauseWalk clause(*this); clause.Next();) {
        int cf = clause.First, cl = clause.Last;
        for (int i = cf; i <= cl; ++i) {
            // Only "für" and the first word of a noun group that takes a government are looked at: the
            // clause's verb and the governing noun are searched for them alone.
            const bool opensGovernedGroup = IsNounGroupFirst(i) && !GroupHasFlag(i, GFlagChainContinuesEarlier) &&
                                            !GroupKindIs(i, KindSubject);
            if (!opensGovernedGroup && !WordIs(i, u"für"_s)) continue;
            const int v = FindMainVerbOfClause(i, cf, cl);
            const int h = FindGoverningNoun(i, cf);
            // 1. "halten für" + a bare adjective.
            if (BaseFormIs(v, u"halten"_s) && WordIs(i, u"für"_s) && WordClassIs(i + 1, ClassDeAdjective) &&
                !IsInNounGroup(i + 1)) {
                const int g = words->AddGroup(i + 1, GroupTypeNoun);
                TBaseExprGroup* group = words->GetGroup(g);
                group->SetKind(KindPrepositional);
                group->IncludeFlag(GFlagChainGender1);
                TBaseExprWord* adjective = words->GetWord(i + 1);
                adjective->AddFeature(FeatPredicativeUse);
                adjective->AddFeature(FeatRelatedGenderBack);
                adjective->ExcludeFeature(FeatGermanAdverbialUse);
            }
            if (!IsNounGroupFirst(i) || GroupHasFlag(i, GFlagChainContinuesEarlier) || GroupKindIs(i, KindSubject))
                continue;
            TBaseExprGroup* group = groupOf(*this, i);
            TCase c = CaseNone;
            const int g = i - 1;
            if (WordCategoryIs(g, CatPreposition) && GroupKindIs(i, KindPrepositional)) {
                TBaseExprWord* p = words->GetWord(g);
                // "am 5. Oktober" names a date whatever the verb governs ("an dem Termin am 5. Oktober
                // teilnehmen").
                const bool date = WordIs(g, u"an"_s, false, true) &&
                                  (WordHasFeature(i, FeatDate) || WordHasFeature(i + 1, FeatDate));
                const bool lookUp = !p->HasFeature(FeatNoGovernmentLookup) && !date;
                QString t = p->Text;
                // A government names the singular case ("$um4"): a plural group matches it by its
                // paired digits ("sich um die Kinder kümmern" take care of the children).
                const QString cases = AddPairedCaseCodes(group->CaseText);
                if (v >= 0 && lookUp) {
                    c = governmentOf(*this, v, t, QString());
                    if (c <= CaseNone && TExpressionDe::WithoutSenseNumber(p->Text) != p->Text) {
                        t = TExpressionDe::WithoutSenseNumber(p->Text);
                        c = governmentOf(*this, v, t, WordInList(g, spatial) ? cases : QString());
                    } else if (c <= CaseNone) {
                        // A preposition without a numbered sense ("träumen von") takes the verb's
                        // government for the case of its group ("$von3").
                        t = p->Text;
                        c = governmentOf(*this, v, t, cases);
                    }
                }
                if (c <= CaseNone && h >= 0 && lookUp) {
                    t = p->Text;
                    c = governmentOf(*this, h, t, QString());
                    if (c <= CaseNone && TExpressionDe::WithoutSenseNumber(p->Text) != p->Text) {
                        t = TExpressionDe::WithoutSenseNumber(p->Text);
                        c = governmentOf(*this, h, t, QString());
                    }
                }
                if (c > CaseNone) {
                    p->FixedRendering = t;
                    if (t.isEmpty()) p->ProducesOutput = 0;
                } else if (!applyBuiltInRule(*this, g, i, v, c)) {
                    // m. The preposition's own government.
                    QString own;
                    c = governmentOf(*this, g, own, QString());
                }
            } else if (!WordCategoryIs(g, CatPreposition) && (v >= 0 || h >= 0)) {
                group->CaseText = AddPairedCaseCodes(group->CaseText);
                QString t;
                c = governmentOf(*this, v, t, group->CaseText);
                if (c <= CaseNone) {
                    t.clear();
                    c = governmentOf(*this, h, t, group->CaseText);
                }
                if (c > CaseNone && !t.isEmpty()) group->TextsBefore.append(t);
            }
            if (c > CaseNone) {
                group->TargetCase = c;
                if (group->HasFlag(GFlagChainContinuesLater))
                    for (int k = GetGroupLast(i) + 1; k < words->GetCount(); ++k)
                        if (GroupHasFlag(k, GFlagChainContinuesEarlier)) {
                            groupOf(*this, k)->TargetCase = c;
                            break;
                        }
            }
        }
    }
}

// ---- MarkDativeVerbObjects: dative objects of "helfen", "beistehen", "geschehen" ----

void TExpressionDe::MarkDativeVerbObjects() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        TBaseExprGroup* group = groupOf(*this, i);
        if (group->TargetCase > CaseNone || (group->CaseText != u"47"_s && group->CaseText != u"34"_s))
            continue;
        const int first = GetClauseFirst(i);
        const int verb = FindClauseVerbComplement(first, german::FiniteVerbClasses(), first, false);
        if (!BaseFormInList(verb, u"<helfen><beistehen><geschehen>"_tags)) continue;
        group->SetKind(KindFirstObject);
        group->CaseText = IntersectCaseCodes(group->CaseText, u"37"_s);
    }
}

// ---- AddEnglishDativeTo: English dative objects take "to" ----

void TExpressionDe::AddEnglishDativeTo() {
    if (TargetLanguage != LanguageEnglish) return;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i) || !GroupKindIs(i, KindFirstObject)) continue;
        TBaseExprGroup* group = groupOf(*this, i);
        if (group->TargetCase > CaseNone || BaseFormInList(i - 1, u"<ein><der>"_tags)) continue;
        const int a = i - 1;
        bool applies = true;
        if (IsInVerbGroup(a)) {
            const QString main = MainTranslationOf(a);
            applies = main == u"seem"_s || main == u"appear"_s || main == u"be"_s || main == u"to be"_s;
        } else if (IsAndOrComma(a) && IsInPrepositionalGroup(a - 1)) {
            applies = !(IsInNounGroup(a) && NounGroupCaseMatches(a, u"37"_s, true, false));
        }
        if (applies) addTargetPreposition(group, u"to"_s);
    }
}

// ---- ApplyNumeralGovernment: nouns after numerals ----

void TExpressionDe::ApplyNumeralGovernment() {
    TExprWordsDe* words = GetWords();
    const TWordClassSet numerals = ClassRanges({{ClassDeCardinalNumeral, ClassDeLastNumeralClass},
                                                {ClassDeNumeralLikeDeterminer, ClassDePluralNumeralLike}});
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (IsInNounGroup(i) && WordClassInSet(i, numerals) && !w->HasFeature(FeatNumberLike) &&
            !IsOrdinalDe(i) && !BaseFormInList(i, u"<ein><eine><zwei><drei><vier>"_tags)) {
            const int last = GetGroupLast(i);
            if (NounGroupCaseMatches(i, u"568"_s, true, false)) {
                for (int k = i + 1; k <= last; ++k)
                    words->GetWord(k)->RuleValue2 = CaseGenitive;
                if (last == i + 1 && WordClassInSet(i + 1, german::NounClasses()) && WordInList(i + 2, u"<und><oder>"_tags) &&
                    IsOneWordNounGroup(i + 3) && WordClassInSet(i + 3, german::NounClasses()) &&
                    NounGroupCaseMatches(i + 3, u"568"_s, true, false) && InClauseOf(i + 3, i))
                    words->GetWord(i + 3)->RuleValue2 = CaseGenitive;
            }
            if (GroupKindIs(i, KindSubject)) {
                TBaseExprGroup* group = groupOf(*this, i);
                group->TargetPersonNumber = 3;
                if (auto* german = dynamic_cast<TExprGroupDe*>(group)) german->NumeralSubjectValue = 4;
            }
        } else if ((w->HasFeature(FeatNumberLike) || WordCategoryIs(i, CatNumeral)) &&
                   WordHasFeature(i + 1, FeatTimeExpression) && InSameGroup(i, i + 1)) {
            if (WordIs(i + 2, u"lang"_s)) {
                TBaseExprWord* lang = words->GetWord(i + 2);
                lang->ProducesOutput = 0;
                // The blank before a word that writes nothing goes with it.
                words->GetBeforeAfter(i + 2).Before.remove(u' ');
                lang->ExcludeFeature(FeatPredicativeUse);
                lang->AddFeature(FeatGermanAdverbialUse);
                if (TargetLanguage == LanguagePolish) w->WordsBefore.prepend(u"przez "_s);
                if (TargetLanguage == LanguageEnglish) w->WordsBefore.prepend(u"for "_s);
            } else if (WordIs(i + 2, u"später"_s)) {
                TBaseExprWord* later = words->GetWord(i + 2);
                later->ExcludeFeature(FeatPredicativeUse);
                later->AddFeature(FeatGermanAdverbialUse);
            }
        }
        // "hundert", "tausend" alone are "a hundred", "a thousand"; after another number they count it
        // ("drei hundert" three hundred).
        if (TargetLanguage == LanguageEnglish && WordInList(i, u"<hundert><tausend>"_tags, true) &&
            (WordCategoryIs(i - 1, CatNumeral) || WordClassInSet(i - 1, numerals) ||
             WordInList(i - 1, u"<ein><zwei><drei><vier><fünf><sechs><sieben><acht><neun><zehn>"_tags, true)))
            w->ReplaceTranslations(WordIs(i, u"hundert"_s, true) ? u"hundred *55"_s : u"thousand *55"_s,
                                   true);
        // A unit German does not inflect after a number ("zehn Euro", "28 Grad", "fünf Mal") is plural in
        // English after any number but one: ten euros, 28 degrees, 1.5 litres.
        if (WordInList(
                i, u"<Mal><Euro><Grad><Kilo><Kilogramm><Gramm><Meter><Kilometer><Zentimeter><Millimeter>"
                   u"<Liter><Dollar><Cent><Pfund><Fuß><Zoll><Watt><Volt><Kilowatt><Kilowattstunde>"_tags) &&
            (WordClassInSet(i - 1, numerals) || WordHasFeature(i - 1, FeatNumberLike) ||
             WordCategoryIs(i - 1, CatNumeral) ||
             WordInList(i - 1,
                        u"<Million><Millionen><Milliarde><Milliarden><Tausend><Tausende><Hunderte>"_tags)) &&
            !IsOrdinalDe(i - 1) &&
            !WordInList(i - 1, u"<ein><eine><einen><einem><einer><eins><1>"_tags, true) &&
            // A measure before an adjective of its noun stays singular ("ein 2 Meter hoher Zaun" a 2-metre
            // fence).
            !(WordCategoryIs(i + 1, CatAdjective) && InSameGroup(i, i + 1))) {
            w->TargetNumber = 2;
            // The word generator gives "euro" no plural of its own; after a number it is "euros".
            if (TargetLanguage == LanguageEnglish && WordIs(i, u"Euro"_s))
                w->ReplaceTranslations(u"euros *10"_s, true);
        }
    }
}

// ---- AssignTargetCases: gender, number and target case of every noun group ----

namespace {

// The target case of a predicate noun (kind 23) opened at i.
TCase predicateCase(TExpressionDe& s, int i) {
    TExprWordsDe* words = s.GetWords();
    if (s.WordHasFeature(s.GetNounGroupHead(i), FeatTimeExpression)) return CaseNominative;
    const int subject = s.FindClauseSubjectDe(i, false, true);
    const int first = s.GetClauseFirst(i);
    int v = -1;
    for (int k = first; k <= s.GetClauseLast(i) && v < 0; ++k)
        if (s.WordClassInSet(k, german::FiniteVerbClasses())) v = k;
    const int person = s.IsValidIndex(v) ? words->GetWord(v)->PersonNumber : 0;
    if (subject >= 0) {
        if (s.WordInList(subject, u"<ich><du>"_tags, true) && codeHolds(s, i, u"1"_s))
            return CaseInstrumental;
        if (s.WordInList(subject, u"<wir>"_tags, true) && codeHolds(s, i, u"5"_s)) return CaseInstrumental;
        if (s.WordInList(subject, u"<er><sie><Sie1><sie1><sie11><Sie4><sie5>"_tags) && person == 3)
            return CaseInstrumental;
        if (s.WordInList(subject, u"<Sie2><Sie3><sie2>"_tags) && person == 6) return CaseInstrumental;
        const int head = s.GetNounGroupHead(subject);
        const int ih = s.GetNounGroupHead(i);
        int before = s.GetGroupFirst(i) - 1;
        while (s.IsValidIndex(before) && (s.WordIs(before, u"sowohl"_s) || s.WordCategoryIs(before, CatAdverb)))
            --before;
        const QString main = s.MainTranslationOf(ih);
        if (v >= 0 && v == s.GetGroupLast(subject) + 1 && v == before && s.BaseFormIs(v, u"sein"_s) &&
            s.WordHasAnyFeature(head, FeatureSetOf({FeatFirstName, FeatLastName, FeatProperName})) &&
            !main.isEmpty() && main.front().isLower())
            return CaseInstrumental;
        if (s.WordHasFeature(head, FeatTownName) && s.BaseFormIs(v, u"sein"_s) &&
            s.BaseFormInList(ih, u"<Stadt><Hauptstadt><Zentrum><Sitz>"_tags))
            return CaseInstrumental;
    }
    if (s.WordIs(i - 1, u"und"_s) && s.IsInNounGroup(i - 2) && s.GroupKindIs(i - 2, KindM) &&
        groupOf(s, i - 2)->TargetCase == CaseInstrumental)
        return CaseInstrumental;
    return CaseNominative;
}

// A word before i in its clause (at least two characters) ends with a hyphen.
bool followsHyphenatedWord(TExpressionDe& s, int i) {
    for (int k = i; k > 0 && !s.WordHasFeature(k, FeatClauseStart); --k) {
        const QString& text = s.GetWords()->GetWord(k - 1)->Text;
        if (text.size() >= 2 && text.endsWith(u'-')) return true;
    }
    return false;
}

int genderValue(TBaseExprWord* word) {
    if (auto* german = dynamic_cast<TExprWordDe*>(word))
        for (int g = 1; g <= 3; ++g)
            if (german->Genders.test(size_t(g))) return g;
    return 255;
}

// Whether the parts of word i's split compound are rendered as separate target words, their order for
// the Romance targets, and the genitive of their noun parts.
void markCompoundParts(TExpressionDe& s, int i) {
    TBaseExprWord* w = s.GetWords()->GetWord(i);
    TBaseExprWords& parts = *w->Parts;
    const int target = s.TargetLanguage;
    const bool romance = target >= LanguageFrench && target <= LanguagePortuguese;
    static const QString kept = u"<ausser-><außer-><US->"_s;
    const bool open = !followsHyphenatedWord(s, i) && !w->HasFeature(FeatKeptInPlace);
    bool separate = false;
    if (open && parts.GetCount() == 1) {
        TBaseExprWord* p = parts.WordAt(0);
        QString main;
        p->GetMainTranslation(false, main);
        const bool fits = InSet(german::NounClasses(), p->WordClass) ||
                          InSet(german::VerbForms(), p->WordClass) ||
                          p->IsInList(u"<Rechts-><Reform-><Hypotheken->"_s, false, false) ||
                          (p->Text.endsWith(u'-') && (main.endsWith(u'a') || main.endsWith(u'u')));
        if (fits && !p->IsInList(kept, false, false) && (target == LanguagePolish || romance)) separate = true;
    } else if (open && parts.GetCount() == 2 && romance) {
        TBaseExprWord* a = parts.WordAt(0);
        TBaseExprWord* b = parts.WordAt(1);
        const bool modifier =
            InSet(german::NounClasses(), a->WordClass) || german::IsAdjectiveOrParticipleClass(a->WordClass);
        if (modifier && InSet(german::NounClasses(), b->WordClass) && !a->IsInList(kept, false, false) &&
            !b->IsInList(kept, false, false)) {
            separate = true;
            parts.MoveWord(1, 0, true, true);
        }
    }
    if (target == LanguageEnglish && w->WordClass >= ClassDeInfinitiveBeforeModal &&
        w->WordClass <= ClassDeInfinitiveWithZu)
        separate = true;
    if (separate) w->PartsMark = 1;
    for (int k = 0; k < parts.GetCount(); ++k) {
        TBaseExprWord* p = parts.WordAt(k);
        if (!InSet(german::NounClasses(), p->WordClass)) continue;
        p->RuleValue2 = CaseGenitive;
        if (separate && (target == LanguageFrench || target == LanguageSpanish || target == LanguagePortuguese))
            p->WordsBefore = u"de "_s;
        if (separate && target == LanguageItalian) p->WordsBefore = u"di "_s;
        const QString codes = s.DeclensionCodes(p->WordClass, genderValue(p), p->Text);
        if (!codes.isEmpty() && textmatch::hasChar(u"5678", codes.front())) p->TargetNumber = 2;
    }
}

} // namespace

void TExpressionDe::AssignTargetCases() {
    TExprWordsDe* words = GetWords();
    const int target = TargetLanguage;
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!IsNounGroupFirst(i)) continue;
        TBaseExprGroup* group = groupOf(*this, i);
        const QString& code = group->CaseText;
        // 1. Gender from the code's first gender letter.
        for (QChar ch : code) {
            if (ch == u'm' || ch == u'f' || ch == u'n') {
                group->Gender = ch == u'm' ? 1 : ch == u'f' ? 2 : 3;
                break;
            }
        }
        // 2. Target case by kind.
        if (group->TargetCase < CaseNominative) {
            TCase c = CaseNone;
            bool plural = false;
            switch (group->Kind) {
            case KindNoFunction:
            case KindNoClauseRole:
            case KindSubject:
            case KindSE:
            case KindSD:
                c = CaseNominative;
                plural = !codeHolds(*this, i, u"1"_s) && codeHolds(*this, i, u"5"_s);
                break;
            case KindObject:
            case KindDE:
                c = (target == LanguagePolish || target == LanguageRussian) && IsClauseVerbNegated(i)
                        ? CaseGenitive
                        : CaseAccusative;
                plural = !codeHolds(*this, i, u"4"_s);
                break;
            case KindObjectPronounCD: {
                const int next = SkipAdverbs(GetGroupLast(i) + 1, false);
                c = IsInNounGroup(next) && codeHasAny(*this, next, u"48"_s) ? CaseDative
                    : (target == LanguagePolish || target == LanguageRussian) && IsClauseVerbNegated(i)
                        ? CaseGenitive
                        : CaseAccusative;
                plural = !codeHolds(*this, i, u"34"_s);
                break;
            }
            case KindFirstObject:
                c = CaseDative;
                plural = !codeHolds(*this, i, u"3"_s);
                break;
            case KindPredicative: c = CaseNominative; break;
            case KindAttribute:
                c = CaseGenitive;
                plural = !codeHolds(*this, i, u"2"_s);
                break;
            case KindM:
                c = predicateCase(*this, i);
                plural = !codeHolds(*this, i, u"1"_s) && codeHolds(*this, i, u"5"_s);
                break;
            case KindGC: {
                const QString before = IsValidIndex(i - 1) ? words->GetWord(i - 1)->Text : QString();
                const QString lastPart = before.mid(before.lastIndexOf(u' ') + 1);
                if (WordClassInSet(i - 1, german::NounClasses()) ||
                    ((WordCategoryIs(i - 1, CatLocution) || WordCategoryIs(i - 1, CatPrepositionalLocution) ||
                      WordClassIs(i - 1, ClassNoOutput)) &&
                     !lastPart.isEmpty() && lastPart.front().isUpper()) ||
                    (WordInList(i - 1, u"<und><oder>"_tags) && IsInNounGroup(i - 2) &&
                     groupOf(*this, i - 2)->TargetCase == CaseGenitive))
                    c = CaseGenitive;
                else
                    c = CaseDative;
                plural = !codeHolds(*this, i, u"23"_s);
                break;
            }
            default:
                if (!code.isEmpty()) {
                    const QChar first = code.front();
                    c = (first == u'2' || first == u'6')   ? CaseGenitive
                        : (first == u'3' || first == u'7') ? CaseDative
                        : (first == u'4' || first == u'8') ? CaseAccusative
                        : (first == u'1' || first == u'5') ? CaseNominative
                                                           : CaseNone;
                }
                break;
            }
            if (c > CaseNone) group->TargetCase = c;
            if (plural) group->Number = 2;
        }
        // The noun measured by a unit or container before it ("zwei Liter Milch") is English "of" it.
        if (target == LanguageEnglish && WordHasFeature(GetNounGroupHead(i), FeatPartitiveAfterMeasure))
            group->TargetCase = CaseGenitive;
        // 3. Target prepositions of the oblique cases.
        const bool afterRenderedPreposition =
            WordCategoryIs(i - 1, CatPreposition) && words->GetWord(i - 1)->ProducesOutput;
        if (group->TargetCase > CaseNominative && !afterRenderedPreposition &&
            group->Kind != KindCoordinatedPrepositional && group->Kind != KindCoordinatedWithPrepositional &&
            !(IsInPrepositionalGroup(i) && group->HasFlag(GFlagChainContinuesEarlier)) &&
            !group->HasFlag(GFlagWordPlacedBefore) && !group->HasFlag(GFlagTargetPreposition)) {
            if (group->TargetCase == CaseGenitive) {
                const int after = GetGroupLast(i) + 1;
                const int before = FindOutputWord(i - 1, true);
                if (target == LanguageEnglish && IsInNounGroup(after) && !IsInNounGroup(before) &&
                    !GroupHasFlag(after, GFlagWordPlacedBefore) &&
                    !GroupHasFlag(after, GFlagTargetPreposition))
                    words->GetWord(GetGroupLast(i))->AddFeature(FeatEnglishPossessiveS);
                else if (target == LanguageEnglish)
                    addTargetPreposition(group, u"of"_s);
                else if (target == LanguageFrench || target == LanguageSpanish)
                    addTargetPreposition(group, u"de"_s);
                else if (target == LanguageItalian)
                    addTargetPreposition(group, u"di"_s);
            } else if (group->TargetCase == CaseDative) {
                if (target == LanguageFrench) addTargetPreposition(group, u"à"_s);
                if (target == LanguageItalian || target == LanguageSpanish) addTargetPreposition(group, u"a"_s);
            } else if (group->TargetCase == CaseAccusative && target == LanguageSpanish &&
                       WordHasFeature(GetNounGroupHead(i), FeatPerson)) {
                addTargetPreposition(group, u"a"_s);
            }
        }
        // 4. Number, flags and genders of every group.
        if (IsOneWordGroup(i) && WordClassIs(i, ClassDeNounExceptNominativeSingular) &&
            group->TargetCase > CaseNominative)
            group->Number = 2;
        if (group->Kind == KindSubject && codeHolds(*this, i, u"15"_s)) {
            const int first = GetClauseFirst(i);
            for (int k = first; k <= GetClauseLast(i); ++k)
                if (WordClassInSet(k, german::FiniteVerbClasses())) {
                    if (words->GetWord(k)->PersonNumber == 6) group->CaseText = u"5"_s;
                    break;
                }
        }
        if (!group->CaseText.isEmpty() && textmatch::hasChar(u"5678", group->CaseText.front()))
            group->Number = 2;
        if (WordIs(i, u"es"_s, true) && IsInSubjectGroup(i, true) && BaseFormIs(GetGroupLast(i) + 1, u"sein"_s) &&
            IsInNounGroup(i + 2)) {
            group->IncludeFlag(GFlagChainGender2);
        } else if (WordIs(i, u"das"_s, true) && IsInSubjectGroup(i, true) && BaseFormInList(i, u"<der2><der3>"_tags) &&
                   WordIs(i + 1, u"war"_s) && IsInNounGroup(i + 2)) {
            group->IncludeFlag(GFlagChainGender2);
            if (target == LanguagePolish) words->GetWord(i)->TargetGender = 4;
        } else if (group->TargetGender < 0) {
            if (WordInList(i, u"<sie2><Sie3>"_tags)) {
                int gender = -1;
                for (int k = i - 1; k >= 0 && gender < 0; --k)
                    if (IsNounGroupFirst(k) && IsInSubjectGroup(k, false)) gender = groupOf(*this, k)->Gender;
                group->TargetGender = gender >= 0 ? gender : 0;
            } else if (target == LanguagePolish && group->Gender == 1 &&
                       WordInList(GetNounGroupHead(i), u"<ein><eine><einer><eines><einem><einen>"_tags)) {
                group->TargetGender = 0;
            }
        }
        for (int k = i; k <= GetGroupLast(i); ++k)
            if (WordClassInSet(k, german::PresentParticipleClasses())) words->GetWord(k)->FormCode = 30;
    }
    // 5. The parts of split compounds.
    for (int i = 0; i < words->GetCount(); ++i)
        if (words->GetWord(i)->Parts) markCompoundParts(*this, i);
    // 6. English: a deferred "of" is written when the following group took a preposition of its own.
    if (target != LanguageEnglish) return;
    for (int i = words->GetCount() - 1; i >= 0; --i) {
        if (!WordHasFeature(i, FeatEnglishPossessiveS) || !IsWordInGroup(i)) continue;
        const int after = GetGroupLast(i) + 1;
        if (!GroupHasFlag(after, GFlagWordPlacedBefore) && !GroupHasFlag(after, GFlagTargetPreposition))
            continue;
        words->GetWord(i)->ExcludeFeature(FeatEnglishPossessiveS);
        addTargetPreposition(groupOf(*this, i), u"of"_s);
    }
}

// ---- CopyCaseToLastCoordinate: the last coordinate of a sentence-final "und" ----

void TExpressionDe::CopyCaseToLastCoordinate() {
    TExprWordsDe* words = GetWords();
    const int b = words->GetCount() - 1;
    if (b < 2 || !IsOneWordNounGroup(b) || !WordClassInSet(b, german::NounClasses()) || !WordIs(b - 1, u"und"_s))
        return;
    if (!IsInBareNounGroup(b - 2)) return;
    const int first = GetGroupFirst(b - 2);
    if (first >= b - 2 || !WordClassIs(first, ClassDeDefiniteArticle)) return;
    const QString codes = DeterminerNounCodes(first, b, false);
    if (codes.isEmpty() || IntersectCaseCodes(codes, groupOf(*this, b - 2)->CaseText).isEmpty()) return;
    TBaseExprGroup* group = groupOf(*this, b);
    group->CaseText = codes;
    group->TargetCase = groupOf(*this, b - 2)->TargetCase;
}

} // namespace wf
