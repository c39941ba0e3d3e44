// Preposition senses: which numbered sense of a German preposition the sentence uses ("von" of, by or
// from; "in" with the dative place or the accusative direction; "seit", "während", "bis" as
// prepositions or conjunctions), postpositions moved before their noun group, and the case code, kind
// and target case of prepositional groups. A sense is chosen by giving the word the text of its numbered
// entry, which looks it up again in place with that entry's renderings and governed cases.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "foundation/language/case_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

namespace wf {

using namespace Qt::StringLiterals;
using namespace german;

namespace {

// Features read and set here.

const TTagList TwoWayPrepositions{u"<in><an><auf><hinter><neben><über><unter><vor><zwischen>"};
const TTagList Postpositions{
    u"<nach><entgegen><gegenüber><gemäß><entlang><halber><zugunsten><zuungunsten>"
    u"<zuwider><zufolge>"};
const TTagList ConjunctionSenses{u"<während2><während3><bis3><seit2><seit3><statt2><statt3>"};
const TTagList PossessiveStems{u"<mein><dein><sein><unser><euer><ihr><ihr3><Ihr>"};
const TTagList BisBeforePrepositions{u"<auf><zu><in><an>"};
// Verbs of handing in, paying, sending and finishing: what they do by a point in time is due by then
// ("den Bericht bis Freitag abgeben" hand in the report by Friday).
const TTagList DeadlineVerbs{
    u"<abgeben><einreichen><einsenden><zurückgeben><zurückschicken><zurücksenden><schicken><senden>"
    u"<zusenden><bezahlen><zahlen><überweisen><begleichen><erledigen><liefern><anmelden><abmelden>"
    u"<beantragen><kündigen><fertigstellen><vorlegen><bestätigen><unterschreiben><ausfüllen><buchen>"
    u"<bestellen><beantworten><entscheiden><abschließen><fertig>"};

// Mishaps one is hurt or caught in, by their last part ("Verkehrsunfall", "Wohnungsbrand"): "bei" before
// them is in.
constexpr QStringView Mishaps[] = {u"Unfall",       u"Brand",        u"Explosion", u"Feuer",      u"Unglück",
                                   u"Anschlag",     u"Überfall",     u"Absturz",   u"Erdbeben",   u"Infarkt",
                                   u"Schlaganfall", u"Zusammenstoß", u"Sturm",     u"Hochwasser", u"Angriff"};

// The code without its gender letters, each digit once.
// The cases the preposition governs: the digits its readings carry, with the cases its renderings govern
// ("$3" after a rendering), each once.
QString governedCases(const TExprWordDe& word) {
    return word.CaseCodes;
}

const TWordClassSet& ZuBranchClasses() {
    static const TWordClassSet set =
        ClassRanges({{ClassDeAdjective, ClassDeIndeclinableAdjective},
                     {ClassDePresentParticiple, ClassDeLastPresentParticipleClass},
                     {ClassDePastParticipleE, ClassDeLastPastParticipleClass},
                     {ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey}}) |
        AdverbClasses();
    return set;
}
const TWordClassSet& DeterminerOrNumeral() {
    static const TWordClassSet set = ClassRanges({{ClassDeCardinalNumeral, ClassDePluralNumeralLike},
                                                  {ClassDeIndefiniteArticle, ClassDeDefiniteArticle}});
    return set;
}
// The finite classes that end the um/ohne/statt scan: 101-114, 116-149.
const TWordClassSet& ScanStopClasses() {
    static const TWordClassSet set = ClassRanges({{ClassDePresentFirstSingular, ClassDeImperativeSingular}}) &
                                     ~DeClassSetOf({ClassDeInfinitiveOrParticiple});
    return set;
}

class SenseChooser {
public:
    explicit SenseChooser(TExpressionDe& s) : s(s), words(*s.GetWords()) {}

    void run();

private:
    TExprWordDe* word(int i) { return words.GetWord(i); }
    QString text(int i) { return word(i)->Text; }
    QString groupCode(int i) { return s.IsInNounGroup(i) ? word(i)->GetGroup()->CaseText : QString(); }
    TBaseExprGroup* group(int i) { return word(i)->GetGroup(); }
    int head(int i) { return s.GetNounGroupHead(i); }
    void setText(int i, const QString& t) { s.SetWordText(i, t); }
    bool atClauseStart(int i) { return word(i)->SentenceStart || s.IsAndOrComma(i - 1); }
    bool english() const { return s.TargetLanguage == LanguageEnglish; }
    bool polish() const { return s.TargetLanguage == LanguagePolish; }
    // "from" (English) or "z $2" (Polish) as the word's renderings.
    void renderFrom(int i) {
        if (polish())
            word(i)->ReplaceTranslations(u"z $2"_s, true);
        else if (english())
            word(i)->ReplaceTranslations(u"from"_s, true);
    }
    // The fixed rendering "for" (English) or "dla" (Polish).
    void fixFor(int i) {
        if (polish())
            word(i)->FixedRendering = u"dla"_s;
        else if (english())
            word(i)->FixedRendering = u"for"_s;
    }
    // "von" silent and the group after it a genitive attribute.
    void vonAsGenitive(int i) {
        setText(i, u"von1"_s);
        word(i)->ProducesOutput = 0;
        if (s.IsWordInGroup(i + 1)) {
            group(i + 1)->TargetCase = CaseGenitive;
            group(i + 1)->SetKind(KindNoClauseRole);
        }
        word(i)->AddDebugMarker(u"[VON1]"_s);
    }

    bool branchVon(int i);
    bool branchWaehrendSeit(int i);
    bool branchUmOhneStatt(int i);
    bool branchBis(int i);
    bool branchAn(int i);
    bool branchBei(int i);
    bool branchUeber(int i);
    bool branchLaut(int i);
    bool branchCapitalLaut(int i);
    bool branchZu(int i);
    // The common steps; false when the scan is to go on after the postposition's old place without them.
    void commonSteps(int i);
    bool movePostposition(int i);
    void governGroup(int i);
    bool actionNoun(int h);
    void umWillen(int i);

    TExpressionDe& s;
    TExprWordsDe& words;
};

bool SenseChooser::branchVon(int i) {
    if (!s.WordIs(i, u"von"_s)) return false;
    if (s.WordIs(i + 1, u"dem"_s) && s.WordHasFeature(i + 2, FeatDate) && s.WordCategoryIs(i - 1, CatNoun)) {
        renderFrom(i);
    } else if (s.WordHasAnyFeature(i + 1, FeatureSetOf({FeatTownName, FeatPlaceWordSecond})) &&
               s.WordHasAnyFeature(i + 3, FeatureSetOf({FeatTownName, FeatPlaceWordSecond})) &&
               s.WordIs(i + 2, u"nach"_s)) {
        setText(i, u"von3"_s);
        setText(i + 2, u"nach6"_s);
    } else if (s.WordCategoryIs(i - 1, CatNoun) &&
               s.WordCategoryIs(s.IsCompoundPart(i + 1) ? s.GetCompoundLast(i + 1) : i + 1, CatNoun)) {
        vonAsGenitive(i);
    } else if (const int n = s.WordInList(i + 1, u"<rund><etwa><circa><knapp><fast><gut>"_tags, true)
                                 ? i + 2
                                 : s.SkipAdverbs(i + 1, false);
               s.WordCategoryIs(i - 1, CatNoun) && s.WordCategoryIs(n, CatNumeral) && s.IsInNounGroup(n) &&
               s.WordCategoryIs(head(n), CatNoun) && group(n)->Number == 2 &&
               !s.WordHasFeature(head(n), FeatPerson)) {
        vonAsGenitive(i);
        // A measure after a noun takes "of" in English: "eine Gebühr von 5 Euro" a fee of 5 euros, "eine
        // Fläche von 536 Quadratkilometern" an area of 536 square kilometres.
        if (english()) word(i)->ProducesOutput = 1;
    } else if (s.BaseFormInList(i + 1, PossessiveStems) && s.IsInNounGroup(i + 1) &&
               s.WordIs(head(i + 1), u"Seite"_s)) {
        renderFrom(i);
    } else if (s.FindBaseFormInClause(i, u"<werden1>"_s, -1) >= 0) {
        setText(i, u"von2"_s);
    } else if (s.IsInNounGroup(i + 1)) {
        static const TWordClassSet skipped = ClassRanges({{ClassDeAdjective, ClassDeAdjective},
                                                          {ClassDeComparative, ClassDeComparative},
                                                          {ClassDeSuperlative, ClassDeSuperlative}}) |
                                             AdverbClasses();
        static const TWordClassSet participles =
            ClassRanges({{ClassDePastParticiple, ClassDeLastPastParticipleClass},
                         {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}});
        const int j = s.SkipWordClasses(s.GetGroupLast(i + 1) + 1, skipped, false);
        if (s.WordClassInSet(j, participles) && !s.WordHasFeature(j, FeatPerfTense)) setText(i, u"von2"_s);
    }
    return true;
}

bool SenseChooser::branchWaehrendSeit(int i) {
    const bool seit = s.WordIs(i, u"seit"_s);
    if (!s.WordIs(i, u"während"_s) && !(seit && atClauseStart(i))) return false;
    const QString code = groupCode(i + 1);
    const QString digits = DigitsOf(code);
    const QString base = text(i);
    if (!digits.isEmpty() && IsWordInTagList(digits, u"<2><6><23><67>"_tags, false, false)) {
        setText(i, base + u'1');
    } else if (seit && IsWordInTagList(digits, u"<3><7>"_tags, false, false) &&
               s.WordHasFeature(head(i + 1), FeatTimeExpression)) {
        setText(i, u"seit1"_s);
    } else if (seit && digits.contains(u'7') && s.BaseFormInList(head(i + 1), u"<Minute><Stunde><Woche>"_tags)) {
        setText(i, u"seit1"_s);
    } else {
        setText(i, base + (SharesDigit(code, u"2367"_s) ? u'2' : u'3'));
    }
    return true;
}

bool SenseChooser::branchUmOhneStatt(int i) {
    if (!s.WordInList(i, u"<um><ohne><statt>"_tags)) return false;
    TExprWordDe* w = word(i);
    if (s.InInfinitiveClause(i) || !w->ProducesOutput ||
        (!w->ContractedForm.isEmpty() && s.WordHasFeature(i + 1, FeatGermanArticleSplitOff)))
        return true;
    int r = i + 1;
    bool atZu = false;
    for (; s.IsValidIndex(r); ++r) {
        if (s.WordIs(r, u"zu"_s) &&
            s.WordClassInSet(r + 1, DeClassSetOf({ClassDeInfinitive, ClassDeInfinitiveOrParticiple,
                                                  ClassDeInfinitiveWithZu}))) {
            atZu = true;
            break;
        }
        if (s.WordHasFeature(r, FeatClauseStart) || s.WordClassInSet(r, ScanStopClasses())) break;
    }
    if (atZu || s.WordClassIs(r, ClassDeOneWordZuInfinitive)) {
        const int infinitive = s.WordClassIs(r, ClassDeOneWordZuInfinitive) ? r : r + 1;
        setText(i, s.WordIs(i, u"statt"_s) ? u"statt4"_s : text(i) + u'2');
        word(infinitive)->AddFeature(FeatUmOpenerOrUmInfinitive);
    }
    if (s.WordIs(i, u"um"_s)) {
        // The difference of a change: "um (durchschnittlich) sechs Prozent gestiegen", "eine Erhöhung um zwei
        // Euro" is by six per cent, by two euros.
        int figure = i + 1;
        if (s.WordCategoryInSet(figure, CategorySetOf({CatAdverb, CatAdjective}))) ++figure;
        bool change = false;
        // "um ein (weiteres) Jahr verlängert": one length of time counts as a figure.
        const bool oneLength = s.WordInList(figure, u"<ein><eine><einen><einem>"_tags, true) &&
                               s.IsInNounGroup(figure) && s.WordHasFeature(head(figure), FeatTimeExpression);
        if (s.WordCategoryIs(figure, CatNumeral) || oneLength) {
            static const TTagList changes{
                u"<steigen><ansteigen><sinken><fallen><zunehmen><abnehmen><wachsen><erhöhen><senken>"
                u"<reduzieren>"
                u"<verringern><verlängern><verkürzen><anheben><kürzen><zulegen><schrumpfen><verteuern>"
                u"<verbilligen><übertreffen><überschreiten><verspäten><verschieben><verzögern><Erhöhung>"
                u"<Anstieg><Rückgang><Steigerung><Senkung>"
                u"<Zunahme><Abnahme><Wachstum>"};
            int c0 = -1, c1 = -1;
            s.GetClauseBounds(i, c0, c1);
            for (int k = c0; k <= c1 && !change; ++k) change = s.BaseFormInList(k, changes);
        }
        if (change)
            setText(i, u"um13"_s);
        else if (s.WordCategoryInSet(i + 1, CategorySetOf({CatNumeral, CatOrdinal})))
            setText(i, u"um12"_s);
        else if (s.IsInNounGroup(i + 1) && s.WordHasFeature(head(i + 1), FeatTimeExpression))
            setText(i, u"um11"_s);
    }
    return true;
}

namespace {

// A noun of a point or stretch of time by its last part: "Ende", "Monatsende", "Werktag", "Jahresanfang".
bool endsInTimeWord(const QString& base) {
    const QString lowered = base.toLower();
    for (const QStringView end :
         {u"ende", u"tag", u"monat", u"jahr", u"anfang", u"mitte", u"schluss", u"woche"})
        if (lowered.endsWith(end)) return true;
    return false;
}

} // namespace

bool SenseChooser::branchBis(int i) {
    if (!s.WordIs(i, u"bis"_s)) return false;
    if (s.IsBisClauseOpener(i)) {
        setText(i, u"bis3"_s);
        return true;
    }
    const bool start = atClauseStart(i);
    // A deadline is "by": in a clause of what must or is to be done ("bis Freitag zahlen müssen", "ist bis
    // zum dritten Werktag zu zahlen", "bis spätestens 20. Mai"); elsewhere a point in time is "until".
    const auto deadline = [&] {
        int c0 = -1, c1 = -1;
        s.GetClauseBounds(i, c0, c1);
        // A comma behind "bis" ends what it belongs to: in "bis drei Uhr gequatscht, ich bin fertig" the next
        // clause's words set no deadline.
        for (int k = i + 1; k < c1; ++k)
            if (s.WordIs(k, u","_s)) {
                c1 = k - 1;
                break;
            }
        bool must = false;
        // The clause's last word: the particle of a separable verb stands there ("gibt ... ab").
        int end = c1;
        while (end > i && s.WordInList(end, u"<.><!><?><;><:>"_tags))
            --end;
        const QString particle = LowerText(word(end)->Text, LanguageGerman);
        for (int k = c0; k <= c1; ++k) {
            // What lasts up to the time is "until" however it must be: "muss bis sechs arbeiten".
            if (s.BaseFormInList(k,
                                 u"<arbeiten><bleiben><warten><schlafen><dauern><gelten><laufen>"
                                 u"<wohnen><öffnen><offen><geöffnet><geschlossen><gesperrt><regnen><feiern>"
                                 u"<tanzen><spielen><reden><sprechen><sitzen><stehen><liegen><andauern>"
                                 u"<anhalten><reichen>"_tags))
                return false;
            // What is to be done by then: a duty, an intention, a future or a request, or handing in,
            // paying or finishing it.
            must = must || s.BaseFormInList(k, DeadlineVerbs) ||
                   (k < end && s.WordCategoryIs(k, CatVerb) &&
                    IsWordInTagList(particle + word(k)->BaseForm, DeadlineVerbs, false, false)) ||
                   s.BaseFormInList(k, u"<müssen><sollen><wollen><werden><spätestens><fertig><bitten>"
                                       u"<verlangen><fordern>"_tags) ||
                   s.WordClassInSet(k, DeClassSetOf({ClassDeInfinitiveWithZu, ClassDeOneWordZuInfinitive}));
        }
        return must;
    };
    // "bis Ende Mai", "bis Anfang 2027": until or by the end or the beginning, the noun as a noun.
    if (english() && s.WordInList(i + 1, u"<EndeP><AnfangP>"_tags)) {
        word(i + 1)->FixedRendering = s.WordIs(i + 1, u"EndeP"_s) ? u"the end of"_s : u"the beginning of"_s;
        setText(i, deadline() ? u"bis2"_s : u"bis1"_s);
        return true;
    }
    // "bis zum", "bis zur" before a time: the "zu" says nothing ("bis zum Ende des Monats" until the end of
    // the month).
    if (english() && s.WordIs(i + 1, u"zu"_s) && s.IsInNounGroup(i + 2) &&
        (s.WordHasFeature(head(i + 2), FeatTimeExpression) || s.WordHasFeature(head(i + 2), FeatDate) ||
         endsInTimeWord(s.GetWords()->GetWord(head(i + 2))->BaseForm))) {
        word(i + 1)->ProducesOutput = 0;
        setText(i, deadline() ? u"bis2"_s : u"bis1"_s);
        return true;
    }
    // A bare number that counts no noun or time is reached: "bis vier zählen" count up to four.
    if (english() && s.WordCategoryIs(i + 1, CatNumeral) && !s.WordHasFeature(i + 1, FeatDate) &&
        !s.WordHasFeature(i + 1, FeatTimeExpression) && !s.WordCategoryIs(i + 2, CatNoun) &&
        !s.WordHasFeature(i + 2, FeatTimeExpression) && !s.WordIs(i + 2, u"Uhr"_s) &&
        !s.WordIs(i - 2, u"von"_s) && !s.WordIs(i - 2, u"zwischen"_s) &&
        // What lasts up to the hour is until it ("muss bis sechs arbeiten", "warte bis drei").
        s.FindBaseFormInClause(i, u"<arbeiten><bleiben><warten><schlafen><dauern><gelten><laufen><wohnen>"_s,
                               -1) < 0) {
        setText(i, u"bis4a"_s);
        return true;
    }
    if (english() && (s.IsInNounGroup(i + 1) || s.WordCategoryIs(i + 1, CatNumeral)) &&
        !s.WordInList(i + 1, BisBeforePrepositions, false, true) && deadline()) {
        setText(i, u"bis2"_s);
    } else if (s.WordHasFeature(i + 1, FeatDate)) {
        setText(i, u"bis1"_s);
    } else if (s.IsInNounGroup(i + 1) && SharesDigit(groupCode(i + 1), u"48"_s)) {
        setText(i, start ? u"bis2"_s : u"bis1"_s);
    } else {
        const bool a = s.WordInList(i + 1, BisBeforePrepositions, false, true);
        setText(i, (start ? u"bis3"_s : u"bis4"_s) + (a ? u"a"_s : QString()));
    }
    return true;
}

bool SenseChooser::branchAn(int i) {
    if (!s.WordIs(i, u"an"_s, false, true)) return false;
    if (s.WordIs(i + 1, u"dem"_s) && s.WordHasFeature(i + 2, FeatDate)) {
        // "am 5. Mai", "am 30.06.": English says "on" the date (on 5 May).
        if (english()) {
            word(i)->FixedRendering = u"on"_s;
            return true;
        }
        word(i)->ProducesOutput = 0;
        if (s.IsWordInGroup(i + 2)) group(i + 2)->TargetCase = CaseGenitive;
    }
    return true;
}

// "bei" before a town is near ("ein Dorf bei Hamburg" a village near Hamburg); before a mishap it is in
// ("bei dem Unfall verletzt" injured in the accident, "bei einem Brand" in a fire); "beim" before an action
// is while.
bool SenseChooser::branchBei(int i) {
    if (!s.WordIs(i, u"bei"_s, false, true) || !english() || !s.IsInNounGroup(i + 1)) return false;
    const int head = s.GetNounGroupHead(i + 1);
    if (!s.IsValidIndex(head) || !s.WordCategoryIs(head, CatNoun)) return true;
    // "beim" + a nominalised infinitive is the time of an action: while + -ing ("beim Fahren" while
    // driving, "beim Kochen" while cooking); the group takes no article.
    const bool action = word(head)->HasEntryOption(EntryOptionNominalizedVerb);
    if (head == i + 1 && (s.BaseFormInKnownCategory(head, TExpressionDe::KnownCity) ||
                          s.WordInKnownCategory(head, TExpressionDe::KnownCity))) {
        word(i)->FixedRendering = u"near"_s;
    } else if (action && head == i + 2 && s.WordIs(i + 1, u"dem"_s) &&
               s.WordHasFeature(i + 1, FeatGermanArticleSplitOff)) {
        word(i)->FixedRendering = u"while"_s;
    } else if (head > i + 1 && s.WordCategoryIs(i + 1, CatDeterminer)) {
        const QString& text = word(head)->Text;
        for (const QStringView mishap : Mishaps) {
            // The word itself, or a compound whose last part it is (written with a small letter there).
            const bool whole = text == mishap;
            const bool last = text.size() > mishap.size() && text.endsWith(mishap.mid(1)) &&
                              text.at(text.size() - mishap.size()) == mishap.front().toLower();
            if (whole || last) {
                word(i)->FixedRendering = u"in"_s;
                break;
            }
        }
    }
    return true;
}

// "über" before a figure or a number word is over ("über 200.000 Euro" over 200,000 euros, not above).
bool SenseChooser::branchUeber(int i) {
    if (!s.WordIs(i, u"über"_s, false, true) || !english() || !s.WordCategoryIs(i + 1, CatNumeral))
        return false;
    word(i)->FixedRendering = u"over"_s;
    return true;
}

bool SenseChooser::branchLaut(int i) {
    if (!s.WordIs(i, u"laut"_s)) return false;
    // Before an article whose group can only be genitive or dative ("laut einer Studie", "laut dem
    // Bericht") it is the preposition according to; the adverb loudly takes no such group.
    if (s.WordCategoryIs(i + 1, CatDeterminer) && s.IsNounGroupFirst(i + 1) &&
        s.NounGroupCaseIn(i + 1, u"2367"_s, false) && !s.NounGroupCaseIn(i + 1, u"1458"_s, false)) {
        if (s.IsOneWordGroup(i)) words.DeleteGroupOfWord(i);
        setText(i, s.NounGroupCaseIn(i + 1, u"37"_s, false) ? u"laut2"_s : u"laut1"_s);
        group(i + 1)->SetKind(KindPrepositional);
        return true;
    }
    if (!s.WordClassInSet(i + 1, NounClasses())) return false;
    TExprWordDe* next = word(i + 1);
    const bool capitalGuess = next->Guessed && next->IsCapitalized();
    if (!word(i)->WasCapitalized() ||
        s.WordHasAnyFeature(i + 1, FeatureSetOf({FeatFirstName, FeatLastName})) || capitalGuess) {
        if (s.IsOneWordGroup(i)) words.DeleteGroupOfWord(i);
        setText(i, u"laut2"_s);
        word(i + 1)->CapitalizedMark = 1;
        if (s.IsWordInGroup(i + 1)) group(i + 1)->SetKind(KindPrepositional);
    } else {
        setText(i, u"laut3"_s);
        word(i)->AddFeature(FeatGermanAdverbialUse);
        if (s.IsWordInGroup(i + 1)) {
            TBaseExprGroup* g = group(i + 1);
            g->TargetCase = CaseGenitive;
            g->SetKind(KindAttribute);
            g->IncludeFlag(GFlagTargetPreposition);
        }
    }
    return true;
}

bool SenseChooser::branchCapitalLaut(int i) {
    if (!word(i)->SentenceStart || !s.WordIs(i, u"Laut"_s)) return false;
    if (s.NounGroupCaseIn(i + 1, u"26"_s, false)) {
        if (s.IsOneWordGroup(i)) words.DeleteGroupOfWord(i);
        setText(i, u"laut1"_s);
        group(i + 1)->SetKind(KindPrepositional);
    } else if (s.NounGroupCaseIn(i + 1, u"37"_s, false)) {
        if (s.IsOneWordGroup(i)) words.DeleteGroupOfWord(i);
        setText(i, u"laut2"_s);
        word(i)->CapitalizedMark = 1;
        group(i + 1)->SetKind(KindPrepositional);
    } else {
        setText(i, u"Laut0"_s);
    }
    return true;
}

bool SenseChooser::branchZu(int i) {
    if (!s.WordIs(i, u"zu"_s) || !s.WordClassInSet(i + 1, ZuBranchClasses())) return false;
    // 1. The gerundive "der zu lesende Text".
    if (s.WordClassInSet(i - 1, DeterminerOrNumeral()) && s.IsOneWordNounGroup(i - 1) &&
        s.WordClassInSet(i + 1, PresentParticipleClasses()) && s.IsInNounGroup(i + 1) &&
        s.WordClassInSet(head(i + 1), NounClasses())) {
        const int h = head(i + 1);
        const QString codes = s.DeterminerAdjectiveNounCodes(i - 1, i + 1, false, h);
        const bool dative = codes.contains(u'3') || codes.contains(u'7');
        const bool plainDeterminer =
            s.WordInList(i - 1, u"<der><ein>"_tags) ||
            !s.WordClassInSet(i - 1, DeClassSetOf({ClassDeIndefiniteArticle, ClassDeDefiniteArticle}));
        if (!codes.isEmpty() && (!dative || plainDeterminer)) {
            setText(i, u"zu3"_s);
            TBaseExprGroup* participleGroup = group(i + 1);
            if (s.IsInPrepositionalGroup(i - 1)) participleGroup->SetKind(group(i - 1)->Kind);
            words.DeleteGroupOfWord(i - 1);
            participleGroup = group(i + 1);
            participleGroup->SetFirst(i - 1);
            participleGroup->CaseText = codes;
            if (polish())
                word(i + 1)->TargetFormCode = 9;
            else if (english())
                word(i + 1)->TargetFormCode = 98;
        }
    }
    // 2. "zu" as "too".
    if (s.WordIs(i, u"zu"_s)) {
        if (s.WordClassInSet(i - 1, DeterminerOrNumeral()) || s.WordCategoryIs(i - 1, CatPreposition)) {
            setText(i, u"zu2"_s);
            word(i)->AddDebugMarker(u"[ZU2!!!]"_s);
        } else {
            int r = i + 1;
            if (!s.IsInNounGroup(r) && s.WordClassInSet(r, BareAdjectiveClasses())) ++r;
            if (!s.IsInNounGroup(r) || !SharesDigit(groupCode(r), u"37"_s)) setText(i, u"zu2"_s);
        }
    }
    return true;
}

bool SenseChooser::movePostposition(int i) {
    if (!s.WordInList(i, Postpositions)) return false;
    static const TWordClassSet nounsAndPronouns =
        ClassRanges({{ClassDeNounSingularNominative, ClassDeLastNounClass},
                     {ClassDePersonalPronoun, ClassDeLastPronounClass}});
    if (!s.WordClassInSet(i - 1, nounsAndPronouns) || !s.IsInNounGroup(i - 1) ||
        s.IsInPrepositionalGroup(i - 1) || s.GroupHasFlag(i - 1, GFlagChainContinuesEarlier))
        return false;
    QString governed;
    if (s.WordIs(i, u"zufolge"_s))
        governed = u"3726"_s;
    else if (s.WordInList(i, u"<halber><zugunsten><zuungunsten>"_tags))
        governed = u"26"_s;
    else if (s.WordInList(i, u"<nach><entgegen><gegenüber><gemäß><zuwider>"_tags))
        governed = u"37"_s;
    else
        governed = u"48"_s;
    const QString before = IntersectCaseCodes(governed, groupCode(i - 1));
    QString after;
    const bool zufolgeDative =
        s.WordIs(i, u"zufolge"_s) && !before.isEmpty() && (before.front() == u'3' || before.front() == u'7');
    if (s.IsInNounGroup(i + 1) && !zufolgeDative)
        after = IntersectCaseCodes(AddPairedCaseCodes(governedCases(*word(i))), groupCode(i + 1));
    if (before.isEmpty() ||
        !(s.WordInList(i, u"<halber><zugunsten><zuungunsten><zuwider>"_tags) || after.isEmpty()))
        return false;
    if (s.IsInPrepositionalGroup(i + 1)) group(i + 1)->SetKind(KindNoFunction);
    if (s.WordIs(i, u"nach"_s)) {
        s.LookUpWordAs(i, u"nach7"_s, QString(), ClassNotSet);
        word(i)->AddFeature(FeatRenderingFixedByRule);
    }
    const int first = s.GetGroupFirst(i - 1);
    words.MoveWord(i, first, false, false);
    word(first)->AddFeature(FeatMovedPostposition);
    TBaseExprGroup* g = group(first + 1);
    g->SetKind(KindPrepositional);
    g->CaseText = before;
    return true;
}

// An action named as a noun: a verb used as a noun ("das Öffnen", neuter and in -en) or a noun of the use
// and care of a thing ("Benutzung", "Reinigung"); "vor" before it is a time (before).
bool SenseChooser::actionNoun(int h) {
    if (!s.IsValidIndex(h) || !s.WordClassInSet(h, german::NounClasses())) return false;
    const TExprWordDe* w = word(h);
    const QString& t = w->Text;
    if (t.size() > 3 && t.front().isUpper() && t.endsWith(u"en"_s) && s.IsInNounGroup(h) &&
        s.WordInList(s.GetGroupFirst(h), u"<dem><beim><vorm>"_tags, true) &&
        w->GetGroup()->Gender == GenderNeuter)
        return true;
    return s.BaseFormInList(
        h, u"<Gebrauch><Benutzung><Verwendung><Inbetriebnahme><Reinigung><Montage>"
           u"<Installation><Wartung><Lagerung><Einbau><Anschluss><Einschalten><Aufladen>"_tags);
}

void SenseChooser::governGroup(int i) {
    const QString code = groupCode(i + 1);
    QString p = IntersectCaseCodes(AddPairedCaseCodes(governedCases(*word(i))), code);
    if (p.isEmpty()) {
        if (s.WordHasFeature(i + 1, FeatGermanArticleSplitOff)) group(i + 1)->SetKind(KindPrepositional);
        return;
    }
    group(i + 1)->SetKind(KindPrepositional);
    group(i + 1)->CaseText = p;
    // "aus Sicherheitsgründen", "aus technischen Gründen": for ... reasons.
    if (s.WordIs(i, u"aus"_s, true) && word(head(i + 1))->Text.toLower().endsWith(u"gründen"_s)) {
        setText(i, u"aus9"_s);
        return;
    }
    if (!s.WordInList(i, TwoWayPrepositions)) return;
    const bool dative = p.contains(u'3') || p.contains(u'7');
    const bool accusative = p.contains(u'4') || p.contains(u'8');
    const bool time = s.WordHasFeature(head(i + 1), FeatTimeExpression);
    const QString base = text(i);
    QString sense;
    if (!dative && accusative)
        sense = base == u"über"_s && time ? u"über3"_s : base + u'2';
    else if (base == u"vor"_s && !time && actionNoun(head(i + 1)))
        sense = u"vor4"_s; // "vor dem Öffnen", "vor der ersten Benutzung": before
    else
        sense = base == u"vor"_s && time ? u"vor3"_s : base + u'1';
    setText(i, sense);
    // The chosen case first, then the group's codes of the other pair (a time sense governs the
    // dative or the accusative as its entry says).
    const QString cases = governedCases(*word(i));
    p = IntersectCaseCodes(AddPairedCaseCodes(cases), code);
    const bool senseDative =
        cases.isEmpty() ? sense.endsWith(u'1') : cases.contains(u'3') || cases.contains(u'7');
    if (!p.isEmpty()) group(i + 1)->CaseText = p + IntersectCaseCodes(code, senseDative ? u"48"_s : u"37"_s);
}

void SenseChooser::umWillen(int i) {
    if (!s.WordIs(i, u"um"_s) || !s.IsInNounGroup(i + 1)) return;
    const int after = s.GetGroupLast(i + 1) + 1;
    if (!s.WordIs(after, u"willen"_s) || !SharesDigit(groupCode(i + 1), u"26"_s)) return;
    word(i)->AddFeature(FeatUmWillen);
    word(after)->AddFeature(FeatUmWillen);
    fixFor(i);
    word(after)->SetWordClass(ClassNoOutput);
    TBaseExprGroup* g = group(i + 1);
    g->SetKind(KindPrepositional);
    g->CaseText = IntersectCaseCodes(u"26"_s, g->CaseText);
    g->TargetCase = CaseGenitive;
}

void SenseChooser::run() {
    // The branches look for "von", "seit", "während", "um", "ohne", "statt", "bis", "an", "bei", "über",
    // "laut", "Laut" and "zu" by the word's text: a word whose text starts with none of their first letters
    // is none of them.
    const QStringView initials = u"vswuobalLzü";
    for (int i = 0; i < words.GetCount(); ++i) {
        const QString& text = word(i)->Text;
        if (!text.isEmpty() && textmatch::hasChar(initials, text.front()))
            branchVon(i) || branchWaehrendSeit(i) || branchUmOhneStatt(i) || branchBis(i) || branchAn(i) ||
                branchBei(i) || branchUeber(i) || branchLaut(i) || branchCapitalLaut(i) || branchZu(i);
        // Common steps.
        if (s.WordInList(i, ConjunctionSenses)) s.MarkClauseStart(i, 1, false);
        if (!s.WordCategoryIs(i, CatPreposition)) continue;
        // A moved postposition now stands before its group; the word after its old place is i+1.
        if (movePostposition(i)) continue;
        if (s.IsInNounGroup(i + 1)) governGroup(i);
        umWillen(i);
    }
    // The nouns of prepositional groups prefer their readings of the group's case.
    for (int i = 0; i < words.GetCount(); ++i) {
        if (!s.IsNounGroupLast(i) || !s.GroupKindIs(i, KindPrepositional) ||
            !s.WordClassInSet(i, NounClasses()))
            continue;
        const QString code = groupCode(i);
        TMeaningIndexSet indexes;
        TMeanings& meanings = word(i)->Meanings;
        for (int m = 0; m < meanings.GetCount() && m < int(indexes.size()); ++m)
            if (!IntersectCaseCodes(meanings.GetItem(m).CaseDigits, code).isEmpty()) indexes.set(size_t(m));
        if (indexes.any()) s.PreferMeaningsOfIndexes(i, indexes);
    }
}

} // namespace

void TExpressionDe::ChoosePrepositionSenses() {
    SenseChooser(*this).run();
    RenderDestinationTo();
}

void TExpressionDe::RenderDestinationTo() {
    if (TargetLanguage != LanguageEnglish) return;
    TExprWordsDe* words = GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!WordIs(i, u"in2"_s) || !IsInNounGroup(i + 1)) continue;
        bool destination = false;
        for (int k = i + 1; k <= GetGroupLast(i + 1) && !destination; ++k)
            destination =
                WordClassInSet(k, german::NounClasses()) && BaseFormInKnownCategory(k, KnownDestination);
        if (destination) words->GetWord(i)->ReplaceTranslations(u"to"_s, true);
    }
}

} // namespace wf
