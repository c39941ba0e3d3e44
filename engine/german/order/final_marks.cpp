// The last marks of the German analysis: per-word marks the transfer and generation read (tense codes
// of participles, output features, agreement and order flags), a few known phrases repaired, the rules
// of each target language, and the perfect of "werden".

#include "engine/german/expression.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "dictionary/grammar/word_types.h"
#include "engine/german/common/sets.h"
#include "engine/german/common/verb_sets.h"
#include "engine/target/french_rules.h"
#include "engine/target/italian_rules.h"
#include "engine/target/romance_order.h"
#include "engine/target/spanish_rules.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/meanings.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/text_lists.h"
#include "morphology/german_form_type.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// English adjectives whose "-ly" adverb is no word English writes: colours ("leuchtet gelb" lights yellow,
// never "yellowly"), sizes, lengths and ages ("eine Nummer größer" a size bigger, never "bigly"; "zehn
// Minuten lang", never "longly") and nouns used as adjectives ("standardmäßig", never "standardly").
constexpr QStringView kNoLyAdjectives =
    u"<yellow><red><blue><green><black><white><grey><gray><brown><orange>"
    u"<pink><purple><barefoot><cash><big><small><tall><long><old><young><standard>";

// Whether the "-ly" adverb the generator would make of the English rendering is a regular form: not of a
// participle ("unused", "injured", "warranted"), of a comparative or superlative ("schneller" faster, never
// "fasterly"), of a word in "-ly" already or of a colour. Such a word keeps its own form in adverbial use.
bool makesRegularAdverb(const QString& germanText, const QString& rendering) {
    const QString english = rendering.section(u'*', 0, 0).section(u'|', 0, 0).trimmed();
    if (english.isEmpty() || english.contains(u' ')) return true; // phrases keep their words anyway
    if (english.endsWith(u"ed"_s) || english.endsWith(u"ly"_s)) return false;
    const QString german = germanText.toLower();
    if ((english.endsWith(u"er"_s) || english.endsWith(u"est"_s)) &&
        (german.endsWith(u"er"_s) || german.endsWith(u"sten"_s) || german.endsWith(u"ste"_s)))
        return false;
    return !IsWordInTagList(english, kNoLyAdjectives, false, false);
}

const TWordClassSet& verbClasses() {
    return german::FiniteVerbClasses();
}

bool inVerbGroup(TExpressionDe& s, int i) {
    return s.IsInVerbGroup(i);
}

int groupVerbCode(TExpressionDe& s, int i) {
    return s.IsWordInGroup(i) ? s.GetWords()->GetWord(i)->GetGroup()->VerbForm : 0;
}

// The sentence-specific repairs of known phrases ("Eckpfeiler", "geeignet", "Ergebnis", "sollte ..."),
// kept together here.
void repairKnownPhrases(TExpressionDe& s, int i) {
    TExprWordsDe* words = s.GetWords();
    TBaseExprWord* w = words->GetWord(i);
    // Only "Eckpfeiler", "Ergebnis", the sentence's first word and, for Polish, "geeignet" are repaired.
    if (i != 0 && s.TargetLanguage != LanguagePolish && !std::as_const(w->Text).startsWith(u'E')) return;
    // 1. "Eckpfeiler" heading a subject group near "Weltraumkontrollzentrum".
    if (s.WordIs(i, u"Eckpfeiler"_s) && s.IsInSubjectGroup(i, true) && s.IsNounGroupHead(i)) {
        int first = -1, last = -1;
        s.GetClauseBounds(i, first, last);
        int nearest = -1;
        for (int k = first; k <= last; ++k)
            if (s.IsInNounGroup(k) && s.GroupKindIs(k, KindM) && (nearest < 0 || std::abs(k - i) < std::abs(nearest - i)))
                nearest = k;
        if (nearest >= 0 && s.WordIs(s.GetNounGroupHead(nearest), u"Weltraumkontrollzentrum"_s))
            w->GetGroup()->TargetCase = CaseInstrumental;
    }
    // 2. "geeignet" after "als" outside verb groups, for Polish.
    if (s.BaseFormIs(i, u"geeignet"_s) && s.TargetLanguage == LanguagePolish) {
        const int als = s.FindWordInList(i, u"<als>"_s, true);
        bool verb = false;
        for (int k = std::max(als, 0); k <= i && !verb; ++k)
            verb = s.IsInVerbGroup(k);
        if (s.IsValidIndex(als) && !verb) w->ReplaceTranslations(u"odpowiedni *5"_s, true);
    }
    // 3. "Ergebnis ist" + a bare noun.
    if (s.WordIs(i, u"Ergebnis"_s) && s.IsInSubjectGroup(i, true) && s.WordIs(i + 1, u"ist"_s) &&
        s.IsInBareNounGroup(i + 2) && s.WordClassInSet(s.GetNounGroupHead(i + 2), german::NounClasses()))
        w->GetGroup()->TargetCase = CaseInstrumental;
    // 4. A conditional "Sollte ..." opening a statement.
    if (i == 0 && s.WordInList(0, u"<sollte><solltest><solltet><sollten>"_tags, true) &&
        !s.SentenceEndContains(u"?"_s) &&
        s.FindWordClassInSet(1, german::VerbFormClasses(), false, false) < words->GetCount()) {
        if (s.TargetLanguage == LanguagePolish)
            w->ReplaceTranslations(u"mieć *8"_s, true);
        else if (s.TargetLanguage == LanguageEnglish)
            w->ReplaceTranslations(u"have"_s, true);
    }
}

void setWordMarks(TExpressionDe& s, int i) {
    TExprWordsDe* words = s.GetWords();
    TBaseExprWord* w = words->GetWord(i);
    TBaseExprGroup* group = w->GetGroup();
    const bool grouped = words->IsRealGroup(group);
    const TWordClass wordClass = w->WordClass;
    // 5, 6. Words without class write nothing; comparatives have their degree.
    if (wordClass == ClassNoOutput) w->ProducesOutput = 0;
    if (wordClass == ClassDeComparative) w->RuleValue5 = 1;
    // 7. Tense codes of participles.
    if (InSet(german::PassiveParticiples(), wordClass)) {
        w->FormCode = 25;
        if (grouped) group->VerbForm = 25;
    } else if (w->FormCode == 0 && groupVerbCode(s, i) == 0) {
        if (InSet(german::PastParticipleClasses(), wordClass)) w->FormCode = 25;
        if (InSet(german::PresentParticipleClasses(), wordClass)) w->FormCode = 30;
    }
    // 8. The special infinitive rendering of composite tenses.
    static const FeatureSet codes = CodeSetOf({6, 7, 9, 11, 12, 14, 15, 18, 20, 61, 63, 71});
    const int code = groupVerbCode(s, i);
    bool special = wordClass == ClassDeStatePassiveParticiple ||
                   (code > 0 && code < int(codes.size()) && codes.test(size_t(code))) ||
                   (code == 3 && w->Negation1 < 0);
    if (!special && w->HasFeature(FeatGermanModalInfinitive) &&
        s.WordClassInSet(i, german::AnyInfinitives())) {
        const int verb = s.FindClauseVerbComplement(i, verbClasses(), -1, false);
        special = s.BaseFormInList(verb, u"<mögen><mögen2><möchten><wollen>"_tags);
    }
    if (special) w->AddFeature(FeatPerfectiveOfPair);
    // 9. Translated adjectives and participles lose their capital.
    if (s.WordClassInSet(i, german::AdjectiveOrParticipleClasses()) && w->Translate) w->CapitalizedMark = 0;
    // 10. Output features.
    if (w->HasFeature(FeatPredicativeUse)) w->AddFeature(FeatNumberFromSubject);
    if ((w->HasFeature(FeatPredicativeUse) && (!s.IsInNounGroup(i) || s.IsNounGroupLast(i)) &&
         !w->HasFeature(FeatRelatedGenderBack) && !s.GroupHasFlag(i, GFlagChainGender1)) ||
        InSet(german::PassiveParticiples(), wordClass)) {
        w->AddFeature(FeatGenderFromSubject);
        w->AddFeature(FeatOwnNumeralKind);
    }
    // 11. Adverbial use. For English, an adjective used as an adverb takes the word's own adverb reading
    // when it has one ("täglich" daily, "kurz" briefly, "genau" exactly) rather than an "-ly" made from
    // its first adjective ("diurnally", "shortly", "diligently").
    if (w->HasFeature(FeatGermanAdverbialUse) && !w->HasFeature(FeatAdverbialReading)) {
        bool ownAdverb = false;
        // Only the positive: a comparative keeps its own degree ("kürzer" shorter, "früher" earlier). In a
        // group only before a figure ("durchschnittlich vier Stunden": on average four hours).
        if (s.TargetLanguage == LanguageEnglish && s.WordCategoryIs(i, CatAdjective) &&
            wordClass == ClassDeAdjective && (!grouped || s.WordCategoryIs(i + 1, CatNumeral))) {
            TMeanings& meanings = w->Meanings;
            for (int m = 0; m < meanings.GetCount() && !ownAdverb; ++m)
                if (meanings.GetItem(m).Category == CatAdverb)
                    ownAdverb = s.ChooseMeaningOfClass(i, meanings.GetItem(m).WordClass);
        }
        QString rendering;
        if (s.TargetLanguage == LanguageEnglish) w->GetMainTranslation(true, rendering);
        if (!ownAdverb && (s.TargetLanguage != LanguageEnglish || makesRegularAdverb(w->Text, rendering)))
            w->IncludeEntryOption(EntryOptionGermanAdverbial);
    }
    // 12. "wenige" inside a plural group, Polish.
    if (s.TargetLanguage == LanguagePolish && s.WordInList(i, u"<wenige><wenigen>"_tags) &&
        !(s.IsNounGroupLast(i) && group->Number == 2))
        w->ReplaceTranslations(u"nieliczny *5"_s, true);
    // 13. Quantity words.
    if (s.BaseFormInList(i, u"<viele><viel><wenige><wenig><meist><meisten><zu wenig><doppelt so viele><doppelt soviel>"_tags))
        w->AddFeature(FeatNumeralMark);
    // 14-16. Agreement and order flags of verb groups.
    if (inVerbGroup(s, i) && s.IsVerbGroupFirst(i)) {
        const int subject = s.FindClauseSubjectDe(i, false, true);
        if (subject >= 0 && s.VerbAgreesWithSubject(i, subject))
            group->IncludeFlag(GFlagPersonFromSubjectNumber);
    }
    if (inVerbGroup(s, i) && s.IsVerbGroupLast(i)) {
        const int subject = s.FindClauseSubjectDe(i, true, false);
        const int before = s.GetGroupFirst(i) - 1;
        if (!s.WordHasFeature(i + 1, FeatClauseStart) && subject > i && !s.IsInSubjectGroup(before, false))
            group->IncludeFlag(GFlagSubjectSearchForward);
        if (s.BaseFormIs(i, u"sein"_s) && subject >= 0) {
            const int head = s.GetNounGroupHead(subject);
            if (s.WordInList(head, u"<es><dies><das>"_tags, true)) {
                const int next = s.FindNounGroupWord(s.GetGroupLast(subject) + 1, false);
                if (s.IsValidIndex(next) && s.GroupKindIs(next, KindM)) {
                    words->GetWord(subject)->GetGroup()->IncludeFlag(GFlagChainGender2);
                    group->IncludeFlag(GFlagGenderFromSubject);
                }
            }
        }
    }
    // 18. An adverb before a noun group opens the group.
    if (!grouped && w->ProducesOutput && s.WordCategoryIs(i, CatAdverb) &&
        !s.WordInList(i, u"<nie><nun><jetzt><dort><so><es gibt><es gab><gibt es><gab es>"_tags) &&
        s.IsNounGroupFirst(i + 1) &&
        !s.WordClassInSet(i + 1, ClassRanges({{ClassDePersonalPronoun, ClassDeLastPronounClass},
                                              {ClassDeIndefiniteArticle, ClassDeDefiniteArticle}}))) {
        w->SetGroup(words->GetWord(i + 1)->GetGroup());
        w->GetGroup()->First = i;
    }
    // 19. Verbs without a subject, Polish.
    if (s.TargetLanguage == LanguagePolish &&
        s.WordClassInSet(i, ClassRanges({{ClassDePresentFirstSingular, ClassDePresentSubjunctiveOrImperative},
                                         {ClassDeImperativeSingular, ClassDeImperativeSingular},
                                         {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}})) &&
        s.FindClauseSubjectDe(i, false, true) < 0) {
        if (InSet(german::PassiveParticiples(), wordClass)) w->TargetGender = 4;
        const int verb = s.FindClauseVerbComplement(i, verbClasses(), -1, false);
        if (s.IsValidIndex(verb) && words->GetWord(verb)->Voice > 0) {
            words->GetWord(verb)->TargetGender = 4;
            w->TargetGender = 4;
        }
    }
    // 20. Participles of coming back and arising.
    if (wordClass >= ClassDePastParticipleE && wordClass <= ClassDePastParticipleEm &&
        s.BaseFormInList(i, u"<zurückkommen><zurückkehren><ankommen><entstehen>"_tags)) {
        if (s.TargetLanguage == LanguagePolish) w->TargetFormCode = 61;
        if (s.TargetLanguage == LanguageEnglish) w->TargetFormCode = 90;
    }
    // 21. A suspended compound part ("Haus-") keeps its blank.
    if (w->Text.size() > 1 && w->Text.endsWith(u'-') && !s.MainTranslationOf(i).endsWith(u'-') &&
        words->GetBeforeAfter(i).After.isEmpty() && words->GetBeforeAfter(i + 1).Before.isEmpty() &&
        i + 1 < words->GetCount())
        words->GetBeforeAfter(i).After = u" "_s;
    // 22. The noun parts of a compound run before its last part: number and case of their form.
    if (w->HasFeature(FeatSplitFirstPart)) {
        const int last = s.GetCompoundLast(i);
        for (int d = i; d < last; ++d) {
            if (!s.WordCategoryIs(d, CatNoun) || s.IsNounGroupHead(d)) continue;
            TBaseExprWord* part = words->GetWord(d);
            int gender = 255;
            if (auto* german = dynamic_cast<TExprWordDe*>(part))
                for (int g = 1; g <= 3 && gender == 255; ++g)
                    if (german->Genders.test(size_t(g))) gender = g;
            int caseNumber = 0, number = 0;
            if (part->WordClass > ClassNoOutput &&
                FirstFormSlot(quint16(ClassCode(part->WordClass)), quint8(s.SourceLanguage), quint8(gender),
                              caseNumber, number)) {
                part->TargetNumber = number;
                part->RuleValue2 =
                    CaseFromCode(AdjustCodeEnglishHungarian(s.SourceLanguage, s.TargetLanguage, caseNumber));
            }
        }
    }
}

// ---- the English rules ----

// The hyphens inside a hyphenated compound whose parts are rendered one by one keep no blank beside them,
// also where a word moved next to the compound brought its blank along ("two-factor- authentication").
void closeUpCompoundHyphens(TExpressionDe& s) {
    TExprWordsDe* words = s.GetWords();
    for (int i = 1; i + 1 < words->GetCount(); ++i) {
        if (!s.WordIs(i, u"-"_s) || !s.WordHasFeature(i, FeatSplitPart) ||
            !s.WordHasFeature(i - 1, FeatSplitPart) || !s.WordHasFeature(i + 1, FeatSplitPart))
            continue;
        for (TBeforeAfter* around : {&words->GetBeforeAfter(i - 1), &words->GetBeforeAfter(i)})
            if (around->GetAfter().trimmed().isEmpty() && !around->GetAfter().isEmpty())
                around->ReplaceAfter(QString());
        TBeforeAfter& next = words->GetBeforeAfter(i + 1);
        if (next.GetBefore().trimmed().isEmpty() && !next.GetBefore().isEmpty())
            next.ReplaceBefore(QString());
        // Of three parts or more the last stands apart, the hyphenated parts before it its modifier:
        // "Zwei-Faktor-Authentifizierung" two-factor authentication, "E-Mail-Adresse" e-mail address.
        if (s.WordHasFeature(i + 1, FeatSplitLastPart) && i >= 3 && s.WordIs(i - 2, u"-"_s) &&
            s.WordHasFeature(i - 2, FeatSplitPart)) {
            words->GetWord(i)->ProducesOutput = 0;
            words->GetBeforeAfter(i - 1).ReplaceAfter(u" "_s);
        }
    }
}

void englishRules(TExpressionDe& s) {
    TExprWordsDe* words = s.GetWords();
    // A number word opening a hyphenated compound counts ("Zwei-Faktor-Authentifizierung" two-factor
    // authentication, "Drei-Punkte-Plan"): the cardinal, not the noun of the digit ("deuce").
    static const QStringList germanNumbers = {u"zwei"_s,  u"drei"_s,   u"vier"_s, u"fünf"_s,
                                              u"sechs"_s, u"sieben"_s, u"acht"_s, u"neun"_s,
                                              u"zehn"_s,  u"elf"_s,    u"zwölf"_s};
    static const QStringList englishNumbers = {u"two"_s, u"three"_s,  u"four"_s,  u"five"_s,
                                               u"six"_s, u"seven"_s,  u"eight"_s, u"nine"_s,
                                               u"ten"_s, u"eleven"_s, u"twelve"_s};
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!s.WordHasFeature(i, FeatSplitFirstPart) || !s.WordIs(i + 1, u"-"_s)) continue;
        const qsizetype number = germanNumbers.indexOf(LowerText(words->GetWord(i)->Text, LanguageGerman));
        if (number >= 0) words->GetWord(i)->FixedRendering = englishNumbers.at(number);
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // 1. The "um" of "um ... zu" writes nothing.
        if (s.WordIs(i, u"um2"_s)) w->ProducesOutput = 0;
        // 2. "es geht mir gut": I am well.
        if (s.WordIs(i, u"es"_s, true) && s.IsInSubjectGroup(i, true) && s.BaseFormIs(i + 1, u"gehen"_s) &&
            s.IsInNounGroup(i + 2) && s.GroupKindIs(i + 2, KindFirstObject) &&
            s.WordHasFeature(s.GetGroupLast(i + 2) + 1, FeatGermanAdverbialUse)) {
            TBaseExprWord* verb = words->GetWord(i + 1);
            TBaseExprWord* dative = words->GetWord(i + 2);
            TBaseExprGroup* group = dative->GetGroup();
            group->Kind = KindSubject;
            dative->RuleValue2 = CaseNominative;
            verb->ReplaceTranslations(u"be"_s, true);
            static const std::pair<const char16_t*, int> persons[] = {
                {u"mir", 1}, {u"dir", 2}, {u"uns", 4}, {u"euch", 5}, {u"ihnen", 6}, {u"Ihnen", 6}};
            int person = 0;
            for (const auto& [text, number] : persons)
                if (dative->Text == QString::fromUtf16(text)) person = number;
            if (person > 0)
                verb->TargetPersonNumber = person;
            else
                w->GetGroup()->IncludeFlag(GFlagPersonFromSubjectNumber);
            w->ProducesOutput = 0;
            if (words->IsRealGroup(group) && group->First != group->Last)
                words->MoveGroupOfWord(i + 2, i + 1);
            else
                words->MoveWord(i + 2, i + 1, true, true);
            continue;
        }
        // 3. A written "sich": kept in a prepositional group or where a rule wrote it ("sich ein Auto
        // kaufen" buy himself a car), else silent.
        if (s.WordIs(i, u"sich"_s) && w->ProducesOutput && !w->HasFeature(FeatTranslationSetByRule)) {
            if (s.IsInPrepositionalGroup(i))
                w->GetGroup()->IncludeFlag(GFlagGenderFromSubject);
            else
                w->ProducesOutput = 0;
        }
        // 4. "sie"/"er" of a later clause referring to a thing: "it".
        if (s.WordInList(i, u"<sie1><sie551><sie554><er>"_tags) && s.IsInNounGroup(i) && w->GetGroup()->Number < 2) {
            const int first = s.GetClauseFirst(i);
            if (first > 0) {
                const int subject = s.FindClauseSubjectDe(first - 1, true, false);
                if (subject >= 0 && s.IsInBareNounGroup(subject)) {
                    const int head = s.GetNounGroupHead(subject);
                    TBaseExprWord* h = words->GetWord(head);
                    TBaseExprGroup* hg = h->GetGroup();
                    if (hg->Gender > 0 && hg->Gender == w->GetGroup()->Gender && hg->Number < 2 &&
                        !h->HasFeature(FeatPerson) && s.WordClassInSet(head, german::NounClasses())) {
                        w->TargetGender = 4;
                        w->ReplaceTranslations(u"it"_s, true);
                    }
                }
            }
        }
    }
}

void polishRules(TExpressionDe& s) {
    TExprWordsDe* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (s.WordIs(i, u"viel"_s) && s.IsInNounGroup(i) && !s.IsNounGroupFirst(i) && !s.IsNounGroupLast(i) &&
            s.WordClassIs(i - 1, ClassDeDefiniteArticle) &&
            s.WordClassInSet(i + 1,
                             ClassRanges({{ClassDeAdjective, ClassDeIndeclinableAdjective},
                                          {ClassDePresentParticiple, ClassDeLastPastParticipleClass},
                                          {ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey},
                                          {ClassDeWerdenPassiveParticiple, ClassDeStatePassiveParticiple}})))
            words->GetWord(i)->AddFeature(FeatNoPolishNumberForm);
        else if (s.WordClassInSet(i,
                                  DeClassSetOf({ClassDeAdjective, ClassDeComparative, ClassDeSuperlative})) &&
                 s.IsCompoundStart(i) && s.WordIs(i + 1, u"-"_s) &&
                 s.WordClassInSet(
                     s.GetCompoundLast(i),
                     (AdjectiveClasses() &
                      ~DeClassSetOf({ClassDeAdjective, ClassDeComparative, ClassDeSuperlative})) |
                         ClassRanges({{ClassDePresentParticiple, ClassDeLastPresentParticipleClass},
                                      {ClassDePastParticipleE, ClassDeLastPastParticipleClass},
                                      {ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey}})))
            words->GetWord(i)->AddFeature(FeatJoinedCompoundPart);
    }
    // The second scan's sentence-specific moves ("deshalb", "stark"/"aggressiv" with "senken").
    for (int i = 0; i < words->GetCount(); ++i) {
        if (s.WordIs(i, u"deshalb"_s) && s.WordIs(i - 3, u"und"_s) && s.WordIs(i - 2, u"hat"_s) &&
            s.WordHasFeature(i - 2, FeatPerfOper) && s.WordHasFeature(i - 1, FeatPerfTense)) {
            words->MoveWord(i, i - 2, true, true);
        } else if (s.WordInList(i, u"<stark><aggressiv>"_tags) && !s.IsInNounGroup(i) && s.IsClauseEnd(i)) {
            const int verb = s.FindBaseFormInClause(i, u"<senken>"_s, s.GetClauseFirst(i));
            if (s.IsValidIndex(verb) && verb < i && s.WordHasFeature(verb, FeatPerfTense))
                words->MoveWord(i, verb, true, true);
        }
    }
}

void romanceRules(TExpressionDe& s) {
    TExprWordsDe* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (s.TargetLanguage == LanguageFrench && s.WordIs(i, u"was"_s) &&
            w->HasFeature(FeatVerbFinalClauseStart))
            w->ReplaceTranslations(s.IsInSubjectGroup(i, true) ? u"ce qui"_s : u"ce que"_s, true);
        if (s.TargetLanguage == LanguageItalian &&
            s.WordInList(i, u"<Sie><sie><Sie1><sie1><Sie11><sie501><sie551>"_tags) && s.IsInSubjectGroup(i, true) &&
            !s.WordCategoryIs(i - 1, CatPreposition)) {
            const int verb = s.FindWordClassInSet(i + 1, verbClasses(), false, true);
            if (s.IsValidIndex(verb) && s.VerbAgreesWithSubject(verb, i)) w->ProducesOutput = 0;
        }
    }
    PlaceAdjectivesAfterNouns(s);
    PlaceFrenchPronouns(s);
    FormFrenchQuestion(s);
    PlaceItalianPronouns(s);
    FormItalianQuestion(s);
    PlaceSpanishPronouns(s);
    FormSpanishQuestion(s);
    ChooseInfinitivePreposition(s);
    MovePrepositionalAdverbs(s);
}

const TTagList QuestionWordList{
    u"<was><wo><woher><wohin><wobei><wann><warum><weshalb><weswegen><wieso><wieviel><wen><woran><worauf>"
    u"<woraus><worinn><womit><wobei><wodurch><wofür><wogegen><worin><wonach><worüber><worunter><wovon>"
    u"<wie viel><wie lange>"
    u"<wovor><wozu><wohinter>"};

// The question asked from word start on (the sentence's first word, or the first after ", und").
void markQuestionFrom(TExpressionDe& s, int start);

void markQuestionWords(TExpressionDe& s) {
    if (!s.SentenceEndContains(u"?"_s)) return;
    markQuestionFrom(s, 0);
    // A second question joined by ", und", ", oder", ", aber" with its verb right behind the question word
    // ("..., und warum hast du damit angefangen?"): a question of its own, not a dependent one.
    TExprWordsDe* words = s.GetWords();
    for (int i = 1; i + 2 < words->GetCount(); ++i) {
        if (!s.WordIs(i - 1, u","_s) || !s.WordInList(i, u"<und><oder><aber>"_tags, true)) continue;
        if (!s.WordInList(i + 1, QuestionWordList, true) ||
            !s.WordClassInSet(i + 2, german::FiniteVerbClasses()))
            continue;
        words->GetWord(i + 1)->ExcludeFeature(FeatVerbFinalClauseStart);
        markQuestionFrom(s, i + 1);
    }
}

void markQuestionFrom(TExpressionDe& s, int start) {
    int a = s.SkipCategories(start, CategorySetOf({CatPreposition, CatConjunction}), false);
    if (!s.IsValidIndex(a)) return;
    // "Wie oft", "wie lange", "wie spät": the question is asked by "wie" and the adverb or adjective after it.
    const bool wieAnd = a <= start + 1 && s.WordInList(start, u"<wie><wie3>"_tags, true) && !s.IsWordInGroup(start + 1) &&
                        (s.WordCategoryIs(start + 1, CatAdverb) || s.WordCategoryIs(start + 1, CatAdjective));
    if (wieAnd) a = start + 1;
    const bool questionWord = wieAnd || s.WordInList(a, QuestionWordList, true);
    if (questionWord) s.GetWords()->GetWord(a)->AddFeature(FeatQuestionWord);
    if (!questionWord && !s.IsInVerbGroup(a) && !(s.WordIs(a, u"wer"_s, true) && s.GroupKindIs(a, KindObject))) return;
    const int verb = s.FindClauseVerbComplement(a, verbClasses(), -1, false);
    if (!s.IsValidIndex(verb)) return;
    // "was" as the subject asks without inversion and without do: "Was ist passiert?" what happened?, "Was
    // hat dich geärgert?" what annoyed you? (as "wer" does).
    if (s.WordIs(a, u"was"_s, true) && s.IsInNounGroup(a) && s.GroupKindIs(a, KindSubject)) {
        int first = -1, last = -1;
        s.GetClauseBounds(a, first, last);
        bool other = false;
        for (int k = a + 1; k <= last && !other; ++k)
            other = (s.IsInNounGroup(k) && s.IsNounGroupFirst(k) &&
                     s.GroupKindInSet(k, GroupKindSetOf({KindSubject, KindSD, KindSubjectSDz}))) ||
                    s.WordInList(k, u"<ich><du><er><sie><es><wir><ihr><man>"_tags, true);
        if (!other) return;
    }
    s.GetWords()->GetWord(verb)->AddFeature(FeatQuestionVerb);
    s.GetWords()->GetWord(verb)->AddFeature(FeatNeedsInversion);
}

void moveZu3AfterGroup(TExpressionDe& s) {
    if (s.TargetLanguage != LanguagePolish && s.TargetLanguage != LanguageEnglish) return;
    TExprWordsDe* words = s.GetWords();
    for (int i = 0; i + 1 < words->GetCount(); ++i) {
        if (!s.WordIs(i, u"zu3"_s) || !s.IsNounGroupFirst(i + 1)) continue;
        const int after = s.GetGroupLast(i + 1) + 1;
        if (after >= words->GetCount()) continue;
        TBaseExprWord* zu = words->GetWord(i);
        words->MoveWord(i, after, true, true);
        i = words->IndexOfWord(zu) + 1;
    }
}

// The readings of "weiß" other than the first whose class differs from the word's take the values of
// their own class, so that choosing one later ("white" or "knows") needs no new lookup.
void prepareWeissReadings(TExpressionDe& s) {
    TExprWordsDe* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!s.WordIs(i, u"weiß"_s)) continue;
        TBaseExprWord* w = words->GetWord(i);
        for (int m = 1; m < w->Meanings.GetCount(); ++m) {
            TMeaning& meaning = w->Meanings.GetItem(m);
            if (meaning.WordClass == w->WordClass || meaning.WordClass <= ClassNoOutput) continue;
            GermanFormTypeInfo info;
            if (!DecodeGermanFormType(w->Text, ClassCode(meaning.WordClass), info)) continue;
            meaning.ExtraCode = info.FormCategory;
            meaning.TargetCaseCode = CaseFromCode(
                MapCaseCode(s.SourceLanguage, s.TargetLanguage, info.CaseDigit, false, 0, 0, info.CaseDigit));
            meaning.TargetFormCode = MapFormCode(s.SourceLanguage, s.TargetLanguage, info.VerbFormKind, w->Features);
            meaning.Gender = info.GenderCode;
            meaning.Number = AdjustCodeEnglishHungarian(s.SourceLanguage, s.TargetLanguage, info.Number);
        }
    }
}

} // namespace

void TExpressionDe::FinalizeWordMarks() {
    TExprWordsDe* words = GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        repairKnownPhrases(*this, i);
        setWordMarks(*this, i);
    }
    switch (TargetLanguage) {
    case LanguagePolish: polishRules(*this); break;
    case LanguageEnglish: englishRules(*this); break;
    case LanguageFrench:
    case LanguageItalian:
    case LanguageSpanish: romanceRules(*this); break;
    default: break;
    }
    markQuestionWords(*this);
    moveZu3AfterGroup(*this);
    prepareWeissReadings(*this);
    if (TargetLanguage == LanguageEnglish) closeUpCompoundHyphens(*this);
}

void TExpressionDe::MarkPerfectForWerden() {
    TExprWordsDe* words = GetWords();
    const bool setting = Settings().DePerfectForWerden;
    for (int i = 0; i < words->GetCount(); ++i) {
        const int code = IsWordInGroup(i) ? words->GetWord(i)->GetGroup()->VerbForm : 0;
        if (setting && (code == 8 || code == 13)) {
            words->GetWord(i)->AddFeature(FeatPerfectiveOfPair);
            continue;
        }
        if (!VerbCodeInSet(i, CodeSetOf({german::TensePast, german::TensePastOrSubjunctivePast})) ||
            !BaseFormIs(i, u"reduzieren"_s))
            continue;
        if ((WordIs(i + 1, u"an"_s) && WordIs(i + 2, u"dem"_s) && WordHasFeature(i + 3, FeatDayName)) ||
            BaseFormInKnownCategory(i + 1, KnownOnWeekday))
            words->GetWord(i)->AddFeature(FeatPerfectiveOfPair);
    }
}

} // namespace wf
