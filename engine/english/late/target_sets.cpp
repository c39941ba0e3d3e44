// The last pass of the English analysis: a few per-word rules for every target (prepositional readings,
// "please" before an imperative, names remembered across the text, a leading "however,"), then the rule
// set of the sentence's target language. This file holds the common rules, the German rule set and the
// merging of the passive "be" into its participle; the other targets' sets live in
// late/target_sets_other.cpp.

#include "engine/english/analysis.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/late/german_word_choice.h"

#include "dictionary/grammar/word_types.h"
#include "engine/engine_codes.h"
#include "engine/english/late/conjunction_commas.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/expressions.h"
#include "engine/target/adverb_placement.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <QRegularExpression>

#include <algorithm>

#include <utility>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Nouns English uses without an article after a preposition for the institution or the place of an activity
// ("at school", "in hospital", "into town", "to bed"); German names them with the article.
const TTagList BareInstitutionNouns{
    u"<school><university><college><uni><church><hospital><prison><jail><court><town><bed><class><reception>"
    u"<kindergarten><nursery school><primary school><secondary school><high school><work>"};

// Grammar classes and codes of these rules.
constexpr int TargetFormFuture = 8;
constexpr int TargetFormNoArticle = 19;
constexpr int TargetFormGermanZuInfinitive =
    19; // a verb's "zu" infinitive (the same code as above, on a verb)
constexpr int TargetFormBeforeVon = 50;
constexpr int DeclensionWeakKind = 1;
constexpr int GenderMasculineForPeople = 1;
constexpr int TensePastPerfect = 4;

const TTagList ArticleList{u"<a><an><the>"};
const TTagList RelativeList{u"<RELAT1><RELAT1co><RELAT1kto><RELAT2>"};
const TTagList TitleBeforeNameList{u"<Mr.><Mr><Mrs.><Mrs><Ms.><Ms><Miss>"};
const TTagList ClauseJoinList{u"<CONJ1><RELAT2><that4>"};
const TTagList EverList{u"<ever><every time>"};

// An English number written with thousands commas ("3,000", "1,250.50").
bool hasThousandsCommas(const QString& text) {
    static const QRegularExpression number(u"^\\d{1,3}(,\\d{3})+(\\.\\d+)?$"_s);
    return number.match(text).hasMatch();
}

// A decimal number ("2.4"): one written before a unit, a currency, a percentage or a big number reads as an
// amount; others may be a version or a clock time ("version 2.4", "at 7.15").
bool isDecimalNumber(const QString& text) {
    static const QRegularExpression number(u"^\\d+\\.\\d+$"_s);
    return number.match(text).hasMatch();
}

const TTagList ClockSuffixes{u"<am><a.m.><pm><p.m.><am2><pm2>"};
const TTagList AfternoonSuffixes{u"<pm><p.m.><pm2>"};

// A clock time before "am" or "pm" ("2", "7.15", "11:30") as the hours and minutes of the 24-hour clock;
// false when it is none.
bool clockTimeOf(const QString& text, bool pm, QString& written) {
    static const QRegularExpression time(u"^(\\d{1,2})(?:[.:](\\d{2}))?$"_s);
    const QRegularExpressionMatch m = time.match(text);
    if (!m.hasMatch()) return false;
    int hour = m.captured(1).toInt();
    if (hour < 1 || hour > 12) return false;
    if (pm && hour != 12) hour += 12;
    if (!pm && hour == 12) hour = 0;
    written = QString::number(hour);
    if (!m.captured(2).isEmpty()) written += u':' + m.captured(2);
    return true;
}

// Numbers as German writes them: the thousands point and the decimal comma ("3.000 Euro", "2,4 Prozent"), and
// the 24-hour clock for times with "am" or "pm" ("um 14 Uhr", "um 7:15 Uhr").
void writeGermanNumbers(TExpressionEn& s) {
    TBaseExprWords* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        const bool plain = w->FixedRendering.isEmpty() || w->FixedRendering == w->Text;
        // Asked only of a decimal number (the words around are looked up in the categories).
        const auto amount = [&] {
            return s.BaseFormInList(i + 1, u"<per cent><percent><%>"_tags) ||
                   s.BaseFormInCategory(i + 1, u"bignumber$"_s) ||
                   s.BaseFormInCategory(i + 1, u"measure$"_s) ||
                   s.BaseFormInCategory(i + 1, u"currency$"_s) ||
                   (i > 0 && s.BaseFormInCategory(i - 1, u"currency$"_s));
        };
        // Read through a const view: the non-const front() would detach a text shared with the word's other
        // spellings and copy it, for every word.
        const bool digits = !w->Text.isEmpty() && std::as_const(w->Text).front().isDigit();
        if (plain && digits && !w->HasFeature(FeatOrdinal) &&
            (hasThousandsCommas(w->Text) || (isDecimalNumber(w->Text) && amount())) &&
            !s.WordInList(i + 1, ClockSuffixes, true)) {
            QString german = w->Text;
            for (QChar& c : german)
                c = c == u',' ? u'.' : c == u'.' ? u',' : c;
            w->FixedRendering = german;
        }
        if (i == 0 || !s.WordInList(i, ClockSuffixes, true)) continue;
        TBaseExprWord* number = words->GetWord(i - 1);
        QString written;
        if (!clockTimeOf(number->Text, s.WordInList(i, AfternoonSuffixes, true), written)) continue;
        number->FixedRendering = written;
        w->FixedRendering = u"Uhr"_s;
        w->ProducesOutput = 1;
    }
}

// The salutation of a letter: "Dear" before Mr or Mrs is "Sehr geehrter" or "Sehr geehrte" ("Sehr geehrte
// Frau Hoffmann"), "Dear Sir or Madam" is "Sehr geehrte Damen und Herren", "Dear" before a first name is
// "Liebe" or "Lieber" by the name ("Liebe Anna").
void writeGermanSalutation(TExpressionEn& s) {
    TBaseExprWords* words = s.GetWords();
    if (words->GetCount() < 2 || !s.WordInList(0, u"<dear>"_tags, true)) return;
    TBaseExprWord* dear = words->GetWord(0);
    QString written;
    if (s.WordInList(1, u"<sir>"_tags, true) && s.WordIs(2, u"or"_s) &&
        s.WordInList(3, u"<madam>"_tags, true)) {
        written = u"Sehr geehrte Damen und Herren"_s;
        for (int k = 1; k <= 3; ++k) {
            words->GetWord(k)->ProducesOutput = 0;
            words->GetWord(k)->OutputText.clear();
        }
    } else if (s.WordInList(1, u"<Mr><Mr.>"_tags, true)) {
        written = u"Sehr geehrter"_s;
    } else if (s.WordInList(1, u"<Mrs><Mrs.><Ms><Ms.><Miss>"_tags, true)) {
        written = u"Sehr geehrte"_s;
    } else if (s.WordInCategory(1, u"femalename$"_s)) {
        written = u"Liebe"_s;
    } else if (s.WordInCategory(1, u"malename$"_s)) {
        written = u"Lieber"_s;
    }
    if (written.isEmpty()) return;
    dear->FixedRendering = written;
    dear->AddFeature(FeatTranslationSetByRule);
}

// A tag question at the end ("You're coming tonight, aren't you?", "She hasn't replied yet, has she?"): the
// auxiliary, its "not" and its pronoun after the last comma become "oder" ("..., oder?").
void writeGermanQuestionTag(TExpressionEn& s) {
    TBaseExprWords* words = s.GetWords();
    const int count = words->GetCount();
    if (count < 5 || !s.SentenceEndContains(u"?"_s)) return;
    const int last = count - 1;
    if (!s.WordInList(last, u"<I><you><you1><you2><he><she><it><it1><it2><we><they><there>"_tags, true))
        return;
    int aux = last - 1;
    const bool negated = s.WordIs(aux, u"not"_s);
    if (negated) --aux;
    if (!s.WordInList(aux,
                      u"<is><are><am><was><were><do><does><did><have><has><had><will><would><can><could>"
                      u"<should><shall><must><cannot><won't><can't>"_tags,
                      true))
        return;
    if (!s.WordIs(aux - 1, u","_s)) return;
    TBaseExprWord* comma = words->GetWord(aux - 1);
    comma->WordsAfter += u" oder"_s;
    for (int k = aux; k <= last; ++k) {
        TBaseExprWord* w = words->GetWord(k);
        w->ProducesOutput = 0;
        w->OutputText.clear();
    }
}

} // namespace

// ---- helpers of the rule sets ----

void TExpressionEn::renderWord(int i, const QString& text) {
    TBaseExprWord* w = wordOf(i);
    // A rendering an earlier pass put in front ("es" for "it2" before "most of it" gives "davon") stops
    // being preferred, so the word does not show both ("davon {ihm}").
    if (w->HasFeature(FeatTranslationSetByRule)) {
        for (int r = 0; r < w->Meanings.GetCount(); ++r) {
            TTransDictionarySubentries& subentries = w->Meanings.GetItem(r).Entry.Subentries;
            for (int s = 0; s < subentries.Count(); ++s)
                for (int m = 0; m < std::as_const(subentries).Items(s)->Meanings.Count(); ++m)
                    if (std::as_const(subentries).Items(s)->Meanings.Items(m)->EnginePreferred)
                        subentries.Items(s)->Meanings.Items(m)->EnginePreferred = false;
        }
    }
    w->ReplaceTranslations(text, true);
    w->AddFeature(FeatTranslationSetByRule);
}

bool TExpressionEn::isNounHead(int i) {
    return nounGroupOf(i) && GetNounGroupHead(i) == i;
}

bool TExpressionEn::articleLeftToGroup(int i) {
    // An article outside any group, or the sentence's last word, has no word to write it: it stays a word
    // of its own, as does one a bracketed passage follows, whether the passage is a nested sentence or,
    // nested too deep for one, text carried through in the article's own punctuation. (One that ends its
    // group before a word of another group still goes to its group: written alone it would not know the
    // gender of the noun.)
    const TBaseExprGroup* g = realGroupOf(i);
    if (!g || !GetWords()->IsValidIndex(i + 1) || wordOf(i)->HasSubExpressions()) return false;
    const QString after = GetWords()->GetBeforeAfter(i).GetAfter();
    return std::none_of(after.begin(), after.end(),
                        [](QChar c) { return c == u'(' || c == u'[' || c == u'{' || c == u'<'; });
}

void TExpressionEn::setArticleCodes(int i, int code) {
    TBaseExprGroup* g = realGroupOf(i);
    if (g) g->ArticleKind = code;
}

// ---- the step ----

void TExpressionEn::ApplyTargetRules() {
    TBaseExprWords* words = GetWords();
    TExpressions* text = Owner;
    const bool polish = TargetLanguage == TargetPolish;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        // 1. A preposition-adverb word keeps its prepositional reading.
        if (w->HasFeature(FeatAdverbMayBePreposition) && !w->HasFeature(FeatTranslationSetByRule))
            w->ChooseMeaningOfClass(WordClassSetOf({ClassEnPreposition}), false);
        // 2. "please" before an imperative.
        if (w->FormCode == TenseFiniteUnlessDependent) {
            int a = i;
            if (HasChainTailFeature(i)) a = FindChainPartner(i, false);
            if (textIs(SkipAdverbials(a - 1, true), u"please")) w->AddFeature(FeatNoProszeBeforeImperative);
        }
        // 3. Polish "all" before a singular noun.
        if (polish && textIn(i, u"<all><all2>"_tags) && categoryOf(i) == CatDeterminer) {
            TBaseExprGroup* g = nounGroupOf(i);
            if (g && !IsGroupLast(i) && g->Number < NumberPlural && g->TargetNumber < NumberPlural)
                renderWord(i, u"cały *5"_s);
        }
        // 4-5. Names: a surname after a title is remembered; a later capitalised word of the same text
        // keeps the name as written.
        const QString source = w->SourceToken.isEmpty() ? w->Text : w->SourceToken;
        if (w->HasFeature(FeatLastName)) {
            if (text && (textIn(i - 1, TitleBeforeNameList) || WordHasFeature(i - 1, FeatFirstName)))
                text->Names.SetFrequency(source, StartOffset + w->StartPos);
        } else if (text && (w->TitleCaseMark || w->CapitalizedMark) && text->Names.FrequencyOf(source) >= 0 &&
                   hasName(source) && MainTranslationOf(i) != source) {
            if (w->CapitalizedMark) {
                QString shown = w->Text;
                if (!shown.isEmpty()) shown[0] = shown.at(0).toUpper();
                w->AddTextAfter(u" {"_s + shown + u"}"_s);
            } else {
                w->FixedRendering = source;
                w->AddFeature(FeatPerson);
                w->AddFeature(FeatLastName);
            }
        }
        // 6. A leading "however," loses its comma.
        if (i == 0 && textIs(0, u"however") && textIs(1, u",")) {
            wordOf(1)->ProducesOutput = 0;
            continue;
        }
        // 7. Polish "jak również" after a word other than a comma is set off by one. (The main rendering is
        // read only for a Polish target: no other target's dictionary renders a word so.)
        if (polish && i > 0 && MainTranslationOf(i) == u"jak również"_s && !textIs(i - 1, u","))
            w->AddTextBefore(u", "_s);
    }

    ApplyPolishTargetRules();
    ApplyGermanTargetRules();
    ApplyFrenchTargetRules();
    ApplyItalianTargetRules();
    ApplySpanishTargetRules();
    ApplyPortugueseTargetRules();
    ApplyHungarianTargetRules();
}

bool TExpressionEn::hasName(const QString& source) {
    const TFrequencyList& names = Owner->Names;
    for (int n = 0; n < names.Count(); ++n)
        if (names.GetWord(n) == source) return true;
    return false;
}

// ---- German ----

void TExpressionEn::ApplyGermanTargetRules() {
    if (TargetLanguage != TargetGerman) return;
    SetGermanClockTimeGender();
    SetGermanArticleCodes();
    MarkGermanPostnominalWords();
    SetGermanGenitiveNames();
    SetGermanPrenominalCase();
    // "out of the reach of children": the group after an "of" written as "von" is dative ("von Kindern"),
    // whatever case an English government gave it.
    for (int i = 0; i + 1 < GetWords()->GetCount(); ++i) {
        if (!textIs(i, u"of") || !wordOf(i)->ProducesOutput || !MainTranslationOf(i).startsWith(u"von"_s))
            continue;
        if (TBaseExprGroup* g = nounGroupOf(i + 1); g && g->First == i + 1 && g->TargetCase > CaseNone)
            g->TargetCase = CaseDative;
    }
    MarkGermanClauseOpeners();
    WriteGermanNationalityAdjectives();
    WriteGermanSondern();
    WriteGermanAskAsFragen();
    WriteGermanWhose();
    MarkGermanConjunctionCommas(*this);
    MergePassiveAuxiliary();
    UseGermanConversationalPerfect();
    WriteGermanPronominalAdverbs();
    WriteGermanSpanBis();
    WriteGermanGerunds();
    WriteGermanGerundObjects();
    SetGermanPurposeUm();
    WriteGermanNegatedInfinitive();
    ApplyGermanPhraseRules();
    MoveAdverbsAfterVerbGerman(*this);
    MoveTimeAdverbsForwardGerman(*this);
    DropArticleOfPredicativeSuperlativeGerman(*this);
    writeGermanNumbers(*this);
    writeGermanQuestionTag(*this);
    writeGermanSalutation(*this);
}

void TExpressionEn::SetGermanClockTimeGender() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (!w->HasFeature(FeatClockTime)) continue;
        w->TargetGender = GenderNeuterGerman;
        w->TargetNumber = NumberSingular;
    }
}

void TExpressionEn::SetGermanArticleCodes() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        const bool opensNominalObject = IsGroupFirst(i) && GroupKindIs(i, KindNominalObject);
        if (textIn(i, ArticleList) && !w->HasFeature(FeatArticleKeptAsWritten) && articleLeftToGroup(i)) {
            w->ProducesOutput = 0;
            setArticleCodes(i, textIs(i, u"the") ? ArticleDefinite : ArticleIndefinite);
            // A profession after be, become or as takes no article in German ("She is a teacher": Sie ist
            // Lehrerin, "He works as a doctor": als Arzt); an adjective before it keeps the article.
            if (textIn(i, u"<a><an>"_tags) && IsGroupFirst(i) && GetGroupLast(i) == i + 1 &&
                BaseFormInCategory(i + 1, u"profession$"_s) &&
                (GroupKindIs(i, KindPredicative) || textIs(i - 1, u"as") ||
                 baseFormIn(SkipAdverbialsAndNot(i - 1, true), u"<be><become>"_tags)))
                setArticleCodes(i, ArticleNone);
        } else if (IsInfinitive(i) && baseFormIs(i - 1, u"be going to")) {
            if (tenseOf(i - 1) == TenseFiniteFirst) {
                wordOf(i - 1)->ProducesOutput = 0;
                w->TargetFormCode = TargetFormFuture;
            }
        } else if (isNounHead(i) && wordClassOf(i) == ClassEnPluralNominal && !HasNameFeature(w)) {
            setArticleCodes(i, ArticleDefinite);
        } else if (opensNominalObject) {
            const int head = GetNounGroupHead(i);
            const TBaseExprWord* h = wordOf(head >= 0 ? head : i);
            if (!HasNameFeature(h) && wordOf(i - 1)->GetTargetFormCode() != TargetFormNoArticle)
                setArticleCodes(i, ArticleDefinite);
        }
        if (!opensNominalObject) continue;
        TBaseExprGroup* g = realGroupOf(i);
        if (!g) continue;
        const int head = GetNounGroupHead(i);
        const TBaseExprWord* h = wordOf(head >= 0 ? head : i);
        const bool guessedHead = g->ArticleKind == ArticleDefinite && h->Guessed && !HasNameFeature(h);
        const bool afterForm50 =
            wordOf(i - 1)->GetTargetFormCode() == TargetFormBeforeVon && categoryOf(i) == CatNoun;
        if (!guessedHead && !afterForm50) continue;
        if (!g->TextsBefore.contains(u"von"_s)) g->TextsBefore << u"von"_s;
        g->TargetCase = CaseDative;
        g->IncludeFlag(GFlagTargetPreposition);
        if (!guessedHead) g->ArticleKind = ArticleNone;
    }
    // A meal after a preposition takes the article in German ("before dinner": vor dem Abendessen, "for
    // lunch": zum Mittagessen, "at breakfast": beim Frühstück); so does an institution or a place English
    // names without one for what goes on there ("at school": in der Schule, "at university": an der
    // Universität, "into town": in die Stadt, "in hospital": im Krankenhaus, "to bed": ins Bett).
    for (int i = 1; i < GetWords()->GetCount(); ++i) {
        if (!IsGroupFirst(i) || GetGroupLast(i) != i) continue;
        const bool meal = baseFormIn(i, u"<breakfast><lunch><dinner><supper><brunch>"_tags);
        if (!meal && !(textIn(i, BareInstitutionNouns) && categoryOf(i) == CatNoun)) continue;
        TBaseExprGroup* g = realGroupOf(i);
        const bool afterPreposition = categoryOf(i - 1) == CatPreposition && wordOf(i - 1)->ProducesOutput;
        if (!afterPreposition && !(meal && g && !g->TextsBefore.isEmpty())) continue;
        if (!g || g->ArticleKind != ArticleNone) continue;
        g->ArticleKind = ArticleDefinite;
        if (!meal) continue;
        // "for dinner" is zum Abendessen, "at breakfast" beim Frühstück.
        if (afterPreposition && textIn(i - 1, u"<for><at>"_tags) && wordOf(i - 1)->FixedRendering.isEmpty()) {
            wordOf(i - 1)->ReplaceTranslations(textIs(i - 1, u"for") ? u"zu *61 $3"_s : u"bei *61 $3"_s,
                                               false);
            g->TargetCase = CaseDative;
        }
    }
}

void TExpressionEn::MarkGermanPostnominalWords() {
    // "than the old one", "we need a new one": the adjective before a silent "one" stands where the noun
    // "one" stands for would: declined before it after its article, in that noun's gender. That noun is the
    // first noun subject before the group ("The new machine uses less water than the old one"), else the
    // nearest noun before it, else the last noun of the sentence before. Nothing in such a group stands after
    // a noun.
    const auto genderOfNounBefore = [&](const TBaseExprGroup* g) {
        int gender = -1;
        for (int n = 0; n < g->First && gender < 0; ++n)
            if (categoryOf(n) == CatNoun && wordOf(n)->ProducesOutput && GroupKindIs(n, KindSubject) &&
                GetNounGroupHead(n) == n)
                gender = wordOf(n)->GetTargetGender();
        for (int n = g->First - 1; n >= 0 && gender < 0; --n)
            if (categoryOf(n) == CatNoun && wordOf(n)->ProducesOutput) gender = wordOf(n)->GetTargetGender();
        if (gender < 0) {
            if (TExpressionEn* previous = GetPreviousEn()) {
                TBaseExprWords* words = previous->GetWords();
                for (int k = words->GetCount() - 1; k >= 0 && gender < 0; --k)
                    if (words->GetWord(k)->Category == CatNoun) gender = words->GetWord(k)->GetTargetGender();
            }
        }
        return gender;
    };
    const auto declineBeforeSilentOne = [&](TBaseExprGroup* g) {
        const int last = g->Last;
        if (last <= g->First || !textIs(last, u"one") || wordOf(last)->ProducesOutput ||
            !IsAdjectivalWord(last - 1))
            return false;
        const int gender = genderOfNounBefore(g);
        if (gender > 0) g->TargetGender = gender;
        if (g->ArticleKind == ArticleDefinite) g->DeclensionKind = DeclensionWeakKind;
        return true;
    };
    // "the one with the goat", "the one on the left": "the one" before a preposition stands for a noun named
    // before and is the demonstrative in that noun's gender (das mit der Ziege), not the numeral "ein".
    const auto theOneAsPronoun = [&](TBaseExprGroup* g) {
        const int one = g->Last;
        if (one != g->First + 1 || !textIs(g->First, u"the") || !textIs(one, u"one") ||
            categoryOf(one + 1) != CatPreposition || !wordOf(one + 1)->ProducesOutput)
            return false;
        const int gender = genderOfNounBefore(g);
        if (gender <= 0) return false;
        wordOf(one)->ReplaceTranslations(u"der *60"_s, false);
        wordOf(one)->AddFeature(FeatTranslationSetByRule);
        g->TargetGender = gender;
        return true;
    };
    TBaseExprWords* words = GetWords();
    for (int gi = 0; gi < words->GetGroupCount(); ++gi) {
        TBaseExprGroup* g = words->GetGroup(gi);
        if (g->GroupType != GroupTypeNoun || g->First < 0 || g->Last < g->First) continue;
        if (declineBeforeSilentOne(g)) continue;
        if (theOneAsPronoun(g)) continue;
        const int head = GetNounGroupHead(g->First);
        for (int k = g->Last; k >= g->First; --k) {
            TBaseExprWord* w = wordOf(k);
            const TCategory c = categoryOf(k);
            const bool modifier = c == CatAdjective || c == CatAdverb || c == CatDeterminer ||
                                  c == CatNumeral || IngUseOf(w) == IngUseAdjectival ||
                                  IngUseOf(w) == IngUseAdverbial || EdUseOf(w) == EdUseAdjectival;
            if (modifier) {
                const bool neuterHead = k == head && g->ArticleKind > 0 && g->Number < NumberPlural &&
                                        (g->TargetCase == CaseGenitive || g->TargetCase == CaseDative) &&
                                        w->TargetGender < 0;
                // A head that already has a gender of its own stands as a noun and is declined ("etwas
                // Neues", not "etwas Neu").
                const bool standsAsNoun = k == head && w->TargetGender >= 0 && c == CatAdjective;
                // An adjective that stands for people ("the rich") is written and declined as a noun:
                // "die Reichen", "den Armen".
                const bool people =
                    k == head && c == CatAdjective && w->HasFeature(FeatPerson) && g->Number == NumberPlural;
                if (people) {
                    w->CapitalizedMark = 1;
                    if (w->TargetGender < 0) w->TargetGender = GenderMasculineForPeople;
                    if (g->ArticleKind == ArticleDefinite) g->DeclensionKind = DeclensionWeakKind;
                } else if (neuterHead)
                    w->TargetGender = GenderNeuterGerman;
                else if (!standsAsNoun)
                    w->AddFeature(FeatUndeclinedForm);
            }
            if ((c == CatNoun || c == CatPronoun) && w->ProducesOutput) break;
        }
    }
    for (int i = 0; i < words->GetCount(); ++i) {
        if (!nounGroupOf(i) || IsGroupLast(i)) continue;
        if (categoryOf(i) == CatAdverb || IngUseOf(wordOf(i)) == IngUseAdverbial)
            wordOf(i)->AddFeature(FeatUndeclinedForm);
    }
}

void TExpressionEn::SetGermanGenitiveNames() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (wordClassOf(i) != ClassEnGenitiveNoun) continue;
        // An unknown word, or a name kept as written ("Peter's sister": "Peters Schwester").
        const bool keptName = !w->FixedRendering.isEmpty() && w->FixedRendering == w->Text &&
                              !w->Text.isEmpty() && w->Text.front().isUpper();
        if (!(w->Guessed && w->FixedRendering.isEmpty()) && !keptName) continue;
        // An apostrophe alone after s, x and z ("Thomas' Auto").
        const QChar last = w->Text.isEmpty() ? QChar() : w->Text.back().toLower();
        const bool sibilant = last == u's' || last == u'x' || last == u'z' || last == u'ß';
        w->FixedRendering = w->Text + (sibilant ? u"'"_s : u"s"_s);
    }
}

void TExpressionEn::SetGermanPrenominalCase() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        const bool noun = categoryOf(i) == CatNoun &&
                          (wordClassOf(i) == ClassEnNounSingular || wordClassOf(i) == ClassEnNounPlural);
        if (!noun && IngUseOf(w) != IngUseNominal) continue;
        if (!nounGroupOf(i)) continue;
        const int head = GetNounGroupHead(i);
        // A title before a name is declined with it ("Ich sah Herrn Smith"); other nouns before the head
        // stay in the nominative.
        if (textIn(i, TitleBeforeNameList) || w->HasFeature(FeatTitle)) continue;
        if (head > i) w->RuleValue2 = CaseNominative;
    }
}

void TExpressionEn::MarkGermanClauseOpeners() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (textIn(i, RelativeList) ||
            (categoryOf(i) == CatConjunction && textIn(i, u"<after><before>"_tags)))
            wordOf(i)->AddFeature(FeatCommaClauseStart);
    }
}

void TExpressionEn::UseGermanConversationalPerfect() {
    // Verbs whose preterite German speech keeps: "sein", "haben", the modals.
    static const QString PreteriteVerbs = u"<be><have><can><could><may><might><must><shall><should><will>"
                                          u"<would><need><ought><do><be born><have to><be able to>"_s;
    static const QString GermanPreteriteVerbs =
        u"<sein><haben><werden><müssen><können><dürfen><sollen><wollen><mögen><pflegen><lassen>"_s;
    static const QString Speakers = u"<I><we><you><you1><you2>"_s;
    constexpr int GermanPerfect = 6;
    // A condition beside "would" or a wish keeps its past as the subjunctive it stands for ("What would you
    // do if you won?", "I wish I knew"). Looked for when a past verb first asks (most sentences have none
    // that gets so far); the texts stay the same throughout.
    int conditional = -1; // -1: not looked for yet
    const auto isConditional = [&] {
        if (conditional < 0) {
            conditional = 0;
            for (int i = 0; i < GetWords()->GetCount() && !conditional; ++i)
                conditional = WordInList(i, u"<would><wish><time>"_tags, true, true) ? 1 : 0;
        }
        return conditional == 1;
    };
    const auto subjunctive = [&](int i) {
        if (!isConditional()) return false;
        for (int k = i - 1; k >= 0 && !textIs(k, u","); --k)
            if (WordInList(k, u"<if><wish><time><as if><as though><unless><when>"_tags, true, true))
                return true;
        return false;
    };
    // A verb a modal governs ("Could you let me know") is no past of its own.
    const auto afterModal = [&](int i) {
        for (int k = i - 1; k >= 0 && k >= i - 3; --k)
            if (textIn(k, u"<can><could><may><might><must><shall><should><will><would>"_tags)) return true;
        return false;
    };
    // A story of events told with "when" ("Als er kam, ging ich") stays in the preterite; a state ("When I
    // was a child") does not make a story.
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!textIs(i, u"when") || categoryOf(i) != CatConjunction || !isGermanAlsClause(i)) continue;
        for (int k = i + 1; IsValidIndex(k) && !textIs(k, u","); ++k)
            if (IsFiniteVerb(k) && !baseFormIn(k, u"<be><have>"_tags)) return;
    }
    // A verb with its object infinitive keeps the preterite: the infinitive would stand inside the
    // perfect's bracket ("Ich sagte dir, zu kommen", "Wir entschieden, zu gehen").
    const auto infinitiveAfter = [&](int i) {
        const int k = categoryOf(i + 1) == CatPronoun ? i + 2 : i + 1;
        return textIn(k, ToList) && IsInfinitive(SkipAdverbials(k + 1));
    };
    const bool question = SentenceEndContains(u"?"_s);
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (categoryOf(i) != CatVerb || !w->ProducesOutput || w->FormCode != TensePast || w->Voice != 0 ||
            infinitiveAfter(i) || w->TargetFormCode > 0 || w->HasFeature(FeatPerfect) ||
            w->HasFeature(FeatProgressive) || baseFormIn(i, PreteriteVerbs) || !IsFiniteVerb(i) ||
            subjunctive(i) || afterModal(i))
            continue;
        QString german = MainTranslationOf(i);
        if (const qsizetype star = german.indexOf(u'*'); star >= 0) german = german.left(star);
        german = german.trimmed();
        if (const qsizetype blank = german.lastIndexOf(u' '); blank >= 0) german = german.mid(blank + 1);
        if (IsWordInTagList(german, GermanPreteriteVerbs, false, true)) continue;
        bool speaker = false;
        if (!question) {
            const int s = FindSubjectBackward(i, true);
            speaker = s >= 0 && textIn(IsInNounGroup(s) ? GetNounGroupHead(s) : s, Speakers);
        }
        if (question || speaker) w->TargetFormCode = GermanPerfect;
    }
}

void TExpressionEn::WriteGermanPronominalAdverbs() {
    static const QStringList Prepositions = {u"an"_s,   u"auf"_s,   u"aus"_s,    u"bei"_s,     u"durch"_s,
                                             u"für"_s,  u"gegen"_s, u"hinter"_s, u"in"_s,      u"mit"_s,
                                             u"nach"_s, u"neben"_s, u"über"_s,   u"um"_s,      u"unter"_s,
                                             u"von"_s,  u"vor"_s,   u"zu"_s,     u"zwischen"_s};
    const auto adverbOf = [](const QString& preposition) {
        if (!Prepositions.contains(preposition)) return QString();
        static const QString vowels = u"aeiouäöü"_s;
        return (vowels.contains(preposition.front()) ? u"dar"_s : u"da"_s) + preposition;
    };
    const auto plain = [](QString text) {
        if (const qsizetype star = text.indexOf(u'*'); star >= 0) text = text.left(star);
        return text.trimmed();
    };
    for (int i = 1; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* it = wordOf(i);
        TBaseExprGroup* g = nounGroupOf(i);
        if (!textIn(i, u"<it><it2>"_tags) || !it->ProducesOutput || !g || g->First != i || g->Last != i)
            continue;
        // "most of it", "all of it": the quantity's own rule writes "davon".
        if (textIs(i - 1, u"of") && (categoryOf(i - 2) == CatDeterminer || categoryOf(i - 2) == CatNumeral ||
                                     categoryOf(i - 2) == CatPronoun || categoryOf(i - 2) == CatAdjective))
            continue;
        // The preposition a government put before the group ("look forward to it": "auf").
        if (!g->TextsBefore.isEmpty()) {
            const QString adverb = adverbOf(g->TextsBefore.last().trimmed());
            if (adverb.isEmpty()) continue;
            g->TextsBefore.last() = adverb;
            it->ProducesOutput = 0;
            continue;
        }
        // The preposition word before it ("pay for it": "für").
        const int p = i - 1;
        TBaseExprWord* preposition = wordOf(p);
        if (categoryOf(p) != CatPreposition || !preposition->ProducesOutput) continue;

        const QString written = preposition->FixedRendering.isEmpty() ? plain(MainTranslationOf(p))
                                                                      : plain(preposition->FixedRendering);
        const QString adverb = adverbOf(written);
        if (adverb.isEmpty()) continue;
        preposition->FixedRendering = adverb;
        it->ProducesOutput = 0;
    }
}

// "ask" a question is "fragen": before whether, if or a question word, before "something" or at the clause's
// end ("Er fragte mich, ob ...", "Kann ich dich etwas fragen?"); "ask somebody to do" keeps "bitten".
void TExpressionEn::WriteGermanAskAsFragen() {
    const int count = GetWords()->GetCount();
    for (int i = 0; i < count; ++i) {
        if (!baseFormIs(i, u"ask") || categoryOf(i) != CatVerb || !wordOf(i)->ProducesOutput) continue;
        if (!MainTranslationOf(i).startsWith(u"bitten"_s)) continue;
        int k = i + 1;
        if (TBaseExprGroup* g = nounGroupOf(k); g && g->First == k) k = g->Last + 1; // the one asked
        const bool question =
            !IsValidIndex(k) || textIn(k, u"<whether><if><if1><if2><what><who><whom><where><when>"
                                          u"<why><how><which><something><anything><,><.><?>"_tags);
        if (!question) continue;
        wordOf(i)->ReplaceTranslations(u"fragen *40t $4"_s, false);
    }
}

// "whose" that asks is "wessen" ("Whose keys are these?", "I wonder whose car that is"); after a plural noun
// it is the relative "deren" ("the neighbours whose dog barks").
void TExpressionEn::WriteGermanWhose() {
    const int count = GetWords()->GetCount();
    for (int i = 0; i < count; ++i) {
        if (!textIs(i, u"whose") || !wordOf(i)->ProducesOutput) continue;
        int before = i - 1;
        if (textIs(before, u",")) --before;
        const bool afterNoun =
            IsValidIndex(before) && IsNounGroupLast(before) && categoryOf(before) == CatNoun;
        if (WordHasFeature(i, FeatQuestionWord) || !afterNoun) {
            wordOf(i)->ReplaceTranslations(u"wessen *60"_s, false);
            wordOf(i)->FixedRendering = u"wessen"_s;
        } else if (TBaseExprGroup* g = nounGroupOf(before); g && g->Number == GroupNumberPlural) {
            wordOf(i)->ReplaceTranslations(u"deren *60"_s, false);
            wordOf(i)->FixedRendering = u"deren"_s;
        }
    }
}

// A nationality before the noun of its group is the adjective ("the French president": der französische
// Präsident, "German law": deutsches Recht), not the language as the first part of a compound.
void TExpressionEn::WriteGermanNationalityAdjectives() {
    const int count = GetWords()->GetCount();
    for (int i = 0; i + 1 < count; ++i) {
        TBaseExprWord* w = wordOf(i);
        if (!w->HasFeature(FeatNationalityWord) || categoryOf(i) != CatNoun || !IsInNounGroup(i) ||
            GetNounGroupHead(i) == i || !InSameGroup(i, i + 1) || categoryOf(i + 1) != CatNoun)
            continue;
        if (!w->ChooseMeaningOfCategory(CatAdjective)) continue;
        w->SetWordClass(ClassEnAdjective);
        w->ExcludeFeature(FeatNounModifier);
    }
}

// "not to do": the negation belongs to the infinitive, "nicht" goes right before it at the end of its
// phrase ("She decided not to buy the car": Sie entschied, das Auto nicht zu kaufen).
void TExpressionEn::WriteGermanNegatedInfinitive() {
    const int count = GetWords()->GetCount();
    for (int i = 0; i + 2 < count; ++i) {
        if (!textIs(i, u"not") || !wordOf(i)->ProducesOutput || !textIs(i + 1, u"to")) continue;
        const int infinitive = FindInfinitiveAfterTo(i + 1);
        if (infinitive != i + 2 || categoryOf(infinitive) != CatVerb) continue;
        wordOf(i)->ProducesOutput = 0;
        wordOf(infinitive)->AddTextBefore(u"nicht "_s);
    }
}

// "not red but blue", "not on Monday but on Tuesday": a "but" that sets a word or phrase against a negated
// one, with no verb between them and none after it, is "sondern".
void TExpressionEn::WriteGermanSondern() {
    const int count = GetWords()->GetCount();
    for (int i = 2; i < count; ++i) {
        if (!textIs(i, u"but") || categoryOf(i) != CatConjunction || !wordOf(i)->ProducesOutput) continue;
        // "Not only was the food cold, but the service was also slow": after "not only" earlier in the
        // sentence the "but" of the second clause is "sondern" too.
        bool notOnly = false;
        for (int k = 0; k + 1 < i && !notOnly; ++k)
            notOnly = textIs(k, u"not") && textIs(k + 1, u"only");
        if (notOnly) {
            wordOf(i)->ReplaceTranslations(u"sondern *62"_s, false);
            wordOf(i)->FixedRendering = u"sondern"_s;
            continue;
        }
        int negation = -1;
        for (int k = i - 1; k >= 0 && k >= i - 6; --k) {
            if (textIs(k, u"not")) {
                negation = k;
                break;
            }
            if (categoryOf(k) == CatVerb || WordHasFeature(k, FeatClauseStart)) break;
        }
        if (negation < 0) continue;
        bool verbAfter = false;
        for (int k = i + 1; k < count && !textIn(k, u"<,><;><.>"_tags); ++k)
            verbAfter = verbAfter || categoryOf(k) == CatVerb;
        if (verbAfter) continue;
        wordOf(i)->ReplaceTranslations(u"sondern *62"_s, false);
        wordOf(i)->FixedRendering = u"sondern"_s;
    }
}

void TExpressionEn::WriteGermanSpanBis() {
    const auto timeOrNumber = [this](int k) {
        for (TFeature f : {FeatNumberLike, FeatDate, FeatClockTime, FeatDayName, FeatMonthName, FeatYear})
            if (WordHasFeature(k, f)) return true;
        return BaseFormInCategory(k, u"monthname$"_s) || BaseFormInCategory(k, u"weekday$"_s);
    };
    for (int i = 1; i + 1 < GetWords()->GetCount(); ++i) {
        if (!textIs(i, u"to") || categoryOf(i) != CatPreposition || !wordOf(i)->ProducesOutput ||
            !timeOrNumber(i + 1))
            continue;
        int from = -1;
        for (int k = i - 1; k >= 0 && k >= i - 8 && !textIs(k, u","); --k)
            if (textIs(k, u"from") && timeOrNumber(k + 1)) {
                from = k;
                break;
            }
        if (from < 0) continue;
        // A day of a month is named with the article: "vom 24. Dezember bis zum 2. Januar".
        wordOf(i)->FixedRendering = isGermanDayDate(i + 1) ? u"bis zum"_s : u"bis"_s;
        if (wordOf(from)->ProducesOutput)
            wordOf(from)->FixedRendering = isGermanDayDate(from + 1) ? u"vom"_s : u"von"_s;
    }
}

// A day number written before its month ("24 December", "24. Dezember" in German).
bool TExpressionEn::isGermanDayDate(int k) {
    return IsValidIndex(k + 1) && WordHasFeature(k + 1, FeatMonthName) && InSameGroup(k, k + 1) &&
           wordOf(k)->FixedRendering.endsWith(u'.') && wordOf(k)->FixedRendering.front().isDigit();
}

void TExpressionEn::WriteGermanGerunds() {
    for (int i = 1; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (wordClassOf(i) != ClassEnIngForm || categoryOf(i) != CatVerb || !w->ProducesOutput) continue;
        const int p = i - 1;
        if (categoryOf(p) != CatPreposition || !wordOf(p)->ProducesOutput ||
            WordInList(p, u"<like><as><than>"_tags, true, true) || MainTranslationOf(p).startsWith(u"wie"_s))
            continue;
        // Only a gerund without an object or a clause of its own.
        if (IsValidIndex(i + 1) && !textIn(i + 1, u"<,><.><;><and><or><but>"_tags) &&
            categoryOf(i + 1) != CatAdverb)
            continue;
        // "without", "instead of" take the zu-infinitive, which their own rule writes.
        if (textIn(p, u"<without><instead of>"_tags)) continue;
        QString german = MainTranslationOf(i);
        if (const qsizetype star = german.indexOf(u'*'); star >= 0) german = german.left(star);
        german = german.trimmed();
        if (german.isEmpty() || german.contains(u' ') || !german.front().isLower()) continue;
        german.front() = german.front().toUpper();
        w->ReplaceTranslations(german + u" *33"_s, false);
        w->SetWordClass(ClassEnNounSingular);
        if (TBaseExprGroup* g = nounGroupOf(i)) {
            g->ArticleKind = ArticleDefinite;
            // The preposition's case: accusative after für, durch, gegen, um; dative after the others here.
            const QString preposition = MainTranslationOf(p).section(u' ', 0, 0);
            g->TargetCase = IsWordInTagList(preposition, u"<für><durch><gegen><um>"_tags, false, false)
                                ? CaseAccusative
                                : CaseDative;
        }
    }
}

// "Eating vegetables is healthy", "Eating too much salt is bad": an -ing form that opens the sentence and
// has no adjective reading is a gerund with its object when a singular verb follows ("Das Essen von Gemüse
// ist gesund", not "Essen Gemüse"). Taken into the group of a plural noun as its modifier, it gets a group
// of its own and the rest of the group is its object; a group of its own before "too much" and a noun
// takes them as its object. A mass noun keeps the modifier ("Boiling water is hot"), a plural verb too
// ("Rising prices are a worry").
void TExpressionEn::splitGerundSubject() {
    TBaseExprWords* words = GetWords();
    TBaseExprGroup* own = nounGroupOf(0);
    TBaseExprWord* w = wordOf(0);
    if (!own || own->First != 0 || own->Kind != KindSubject || wordClassOf(0) != ClassEnIngForm ||
        categoryOf(0) != CatVerb || !w->Text.endsWith(u"ing"_s) || w->HasMeaningOfCategory(CatAdjective) ||
        !w->ProducesOutput)
        return;
    const auto singularVerbAfter = [this](int last) {
        const int v = SkipAdverbialsAndNot(last + 1);
        return IsFiniteVerb(v) && !textIn(v, u"<are><were><have><do>"_tags) &&
               (wordClassOf(v) == ClassEnVerbThirdPerson || textIn(v, u"<is><was><has><does>"_tags) ||
                textIn(v, ModalDoWillList));
    };
    if (own->Last > 0) {
        for (int k = 1; k <= own->Last; ++k)
            if (categoryOf(k) != CatNoun && categoryOf(k) != CatAdjective) return;
        const int head = own->Last;
        if (wordClassOf(head) != ClassEnNounPlural || !singularVerbAfter(head)) return;
        if (words->AddGroup(0, GroupTypeNoun) < 0) return;
        TBaseExprGroup* gerund = nounGroupOf(0);
        TBaseExprGroup* object = nounGroupOf(1);
        if (!gerund || !object || object->First != 1) return;
        gerund->SetKind(KindSubject);
        object->SetKind(KindNominalObject);
        SetGroupHead(0, false);
        SetGroupHead(head, false);
    } else {
        const bool amount = textIn(1, u"<too much><so much><too many><so many>"_tags);
        TBaseExprGroup* object = nounGroupOf(amount ? 2 : 1);
        if (!object || object->First != (amount ? 2 : 1) || object->Kind != KindSubject ||
            !singularVerbAfter(object->Last))
            return;
        object->SetKind(KindNominalObject);
        if (amount) object->SetFirst(1);
    }
    w->FormCode = 0;
}

// A gerund with an object is the German verbal noun with the object after it: in the genitive when the
// object has its article or determiner ("das Lesen der Zeitung", "das Schreiben eines Briefes"), with "von"
// when it has none ("Das Lesen von Büchern macht Spaß", "das Rauchen von Zigaretten"). A gerund read as
// a noun ("smoking") takes a plural object only before a singular verb ("Smoking cigarettes is bad"), so
// that two nouns of a subject ("Building materials are ...") stay as they are.
void TExpressionEn::WriteGermanGerundObjects() {
    splitGerundSubject();
    for (int i = 0; i + 1 < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        TBaseExprGroup* own = nounGroupOf(i);
        TBaseExprGroup* object = nounGroupOf(i + 1);
        if (!w->ProducesOutput || !own || own->First != i || own->Last != i || !object ||
            object->First != i + 1)
            continue;
        if (!w->Text.endsWith(u"ing"_s) || categoryOf(object->Last) == CatPronoun ||
            textIn(i + 1, u"<I><you1><he><she><we><they><it1>"_tags))
            continue;
        // A gerund already given its "zu" infinitive ("stopped reading the book": aufhören, das Buch zu
        // lesen).
        if (w->TargetFormCode == TargetFormGermanZuInfinitive) continue;
        const bool verbal =
            wordClassOf(i) == ClassEnIngForm && categoryOf(i) == CatVerb && object->Kind == KindNominalObject;
        bool nominal = false;
        if (!verbal && categoryOf(i) == CatNoun && own->Kind == object->Kind &&
            object->Number == NumberPlural && (own->Kind == KindSubject || own->Kind == KindObject)) {
            const int v = SkipAdverbialsAndNot(object->Last + 1);
            nominal = IsFiniteVerb(v) && textIn(v, u"<is><was><has><makes><takes><helps><costs><needs>"_tags);
        }
        if (!verbal && !nominal) continue;
        const bool afterPreposition =
            i > 0 && categoryOf(i - 1) == CatPreposition && wordOf(i - 1)->ProducesOutput;
        if (afterPreposition && (textIn(i - 1, u"<without><instead of><like><as><than>"_tags) ||
                                 MainTranslationOf(i - 1).startsWith(u"wie"_s)))
            continue;
        if (own->Kind != KindSubject && own->Kind != KindObject && own->Kind != KindNoFunction &&
            !afterPreposition)
            continue;
        QString german = MainTranslationOf(i);
        if (const qsizetype star = german.indexOf(u'*'); star >= 0) german = german.left(star);
        german = german.trimmed();
        if (german.isEmpty() || german.contains(u' ')) continue;
        if (verbal) {
            if (!german.front().isLower()) continue;
            german.front() = german.front().toUpper();
            w->ReplaceTranslations(german + u" *33"_s, false);
            w->SetWordClass(ClassEnNounSingular);
        }
        own->ArticleKind = ArticleDefinite;
        if (afterPreposition) {
            // The preposition's case: accusative after für, durch, gegen, um; dative after the others.
            const QString preposition = MainTranslationOf(i - 1).section(u' ', 0, 0);
            own->TargetCase = IsWordInTagList(preposition, u"<für><durch><gegen><um>"_tags, false, false)
                                  ? CaseAccusative
                                  : CaseDative;
        }
        if (object->Kind == KindSubject || object->Kind == KindObject) object->SetKind(KindNominalObject);
        const bool determined = object->ArticleKind != ArticleNone || categoryOf(i + 1) == CatDeterminer;
        if (determined) {
            object->TargetCase = CaseGenitive;
        } else if (!object->HasFlag(GFlagTargetPreposition)) {
            if (!object->TextsBefore.contains(u"von"_s)) object->TextsBefore << u"von"_s;
            object->TargetCase = CaseDative;
            object->IncludeFlag(GFlagTargetPreposition);
        }
    }
}

void TExpressionEn::SetGermanPurposeUm() {
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        if (!textIn(i, ToList)) continue;
        MarkGermanInfinitiveComma(i);
        // The passive "used" takes its purpose with "um ... zu" ("is used to cut metal": wird verwendet, um
        // Metall zu schneiden).
        const bool afterPassiveUse = textIs(i - 1, u"used") && WordHasFeature(i - 1, FeatPassiveParticiple) &&
                                     wordClassOf(SkipAdverbials(i + 1)) == ClassEnVerbBase;
        if (tenseOf(SkipAdverbials(i + 1)) != TenseInfinitive2 && !afterPassiveUse) continue;
        if (RenderGermanDassClause(i)) continue;
        const int m = FindClauseMainVerb(i, false);
        if (m >= 0 && m < i && baseFormIs(m, u"consider") && wordOf(m)->Voice == 2) continue;
        TBaseExprWord* w = wordOf(i);
        w->ProducesOutput = 1;
        w->FixedRendering = u"um"_s;
        w->AddFeature(FeatUmOpenerOrUmInfinitive);
    }
}

bool TExpressionEn::isGermanAlsClause(int i) {
    // The clause runs to the next comma; "ever" or "every time" keep the repeated "wenn".
    int verb = -1;
    for (int k = i + 1; IsValidIndex(k) && !textIs(k, u","); ++k) {
        if (textIn(k, EverList) || (textIs(k, u"every") && textIs(k + 1, u"time"))) return false;
        if (verb < 0 && IsFiniteVerb(k)) verb = k;
    }
    return verb >= 0 && (tenseOf(verb) == TensePast || tenseOf(verb) == TensePastPerfect);
}

void TExpressionEn::ApplyGermanPhraseRules() {
    for (int j = 0; j < GetWords()->GetCount(); ++j) {
        TBaseExprWord* w = wordOf(j);
        if (j > 0 && textIn(j, ClauseJoinList) && !textIs(j - 1, u",")) {
            w->AddFeature(FeatCommaClauseStart);
            continue;
        }
        // The rules below start from a nominal -ing word or one of these texts: other words are passed
        // over with one list look-up.
        if (IngUseOf(w) != IngUseNominal && !textIn(j, u"<such><most><when><,><fellow>"_tags)) continue;
        if (textIs(j, u"such") && textIs(j + 1, u"as")) {
            w->ProducesOutput = 0;
        } else if (textIs(j, u"most") && textIs(j + 1, u"of") && nounGroupOf(j + 2)) {
            TBaseExprGroup* g = realGroupOf(j);
            if (g) g->IncludeFlag(GFlagChainGender2);
            w->ExcludeFeature(FeatUndeclinedForm);
            renderWord(j, u"meist *75"_s);
            setArticleCodes(j, ArticleDefinite);
            // Declined after its article: "die meisten von ihnen", "das meiste davon".
            if (g) g->DeclensionKind = DeclensionWeakKind;
            // The sentence's capital goes to the article in front, not to "meisten".
            if (w->SentenceStart && !w->UpperCaseMark) w->CapitalizedMark = 0;
            TBaseExprWord* of = wordOf(j + 1);
            of->ProducesOutput = 0;
            if (categoryOf(j + 2) == CatPronoun) {
                if (textIn(j + 2, u"<it><it1><it2>"_tags)) {
                    renderWord(j + 2, u"davon"_s);
                } else {
                    if (g) g->TargetNumber = NumberPlural;
                    of->ProducesOutput = 1;
                    renderWord(j + 1, u"von $3"_s);
                    wordOf(j + 2)->RuleValue2 = CaseDative;
                }
            } else {
                if (g) g->IncludeFlag(GFlagChainNumber2);
                if (TBaseExprGroup* og = realGroupOf(j + 2)) og->TargetCase = CaseNominative;
            }
        } else if (IngUseOf(w) == IngUseNominal && categoryOf(j - 1) == CatPreposition &&
                   !textIs(j - 1, u"without") && tenseOf(j) == TenseNominal && w->TargetFormCode <= 0) {
            setArticleCodes(j, ArticleDefinite);
        } else if (IngUseOf(w) == IngUseNominal && IsOneWordGroup(j) && tenseOf(j) == TenseNominal &&
                   w->TargetFormCode <= 0 && GroupKindInSet(j, GroupKindSetOf({KindObject, KindSubject})) &&
                   categoryOf(j - 1) != CatPreposition && !IsInNounGroup(j + 1) && !textIs(j + 1, u",")) {
            // An -ing word standing alone as subject or object is the German verbal noun with its article:
            // "Er gab das Rauchen auf", "Das Rauchen ist verboten".
            setArticleCodes(j, ArticleDefinite);
        } else if (textIs(j, u"when") && !w->HasFeature(FeatQuestionWord) &&
                   IsAtClauseStart(j, CategorySetOf({CatConjunction}), true)) {
            // After a verb of knowing or asking (asking a person) the clause is an indirect question:
            // "Ich weiß nicht, wann der Zug fährt", "Frag ihn, wann er kommt".
            const bool asks =
                BaseFormInList(j - 1, u"<know><ask><wonder><sure><idea>"_tags) ||
                (textIn(j - 1, u"<me><him><her><us><them>"_tags) && BaseFormIs(j - 2, u"ask"_s));
            renderWord(j, asks ? u"wann"_s : isGermanAlsClause(j) ? u"als"_s : u"wenn"_s);
        } else if (textIs(j, u",") && textIs(j + 1, u"too2")) {
            w->ProducesOutput = 0;
        } else if (textIs(j, u"fellow") && categoryOf(j + 1) == CatNoun) {
            renderWord(j, u"Mit- *78"_s);
        }
    }
}

// ---- the passive "be" ----

void TExpressionEn::MergePassiveAuxiliary() {
    if (TargetLanguage < TargetGerman || TargetLanguage > TargetPortuguese) return;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (!w->ProducesOutput || !w->HasFeature(FeatPassiveParticiple)) continue;
        if (!IsVerb(i)) {
            if (TargetLanguage != TargetGerman) continue;
            w->AddFeature(FeatRenderedAsVerb);
        }
        const int a = FindChainPartner(i, true);
        if (a == i || !IsValidIndex(a) || !WordHasFeature(a, FeatBeOfPassive)) continue;
        TBaseExprWord* be = wordOf(a);
        be->ProducesOutput = 0;
        w->FormCode = be->FormCode;
        w->Aspect = be->Aspect;
        w->PersonNumber = be->PersonNumber;
        w->Negation1 = be->Negation1;
        if (w->TargetFormCode <= 0) w->TargetFormCode = be->TargetFormCode;
        if (w->TargetPersonNumber <= 0) w->TargetPersonNumber = be->TargetPersonNumber;
        if (w->TargetVoice <= 0) w->TargetVoice = be->TargetVoice;
        if (w->MappingValue <= 0) w->MappingValue = be->MappingValue;
        if (!nounGroupOf(a)) w->AddFeature(FeatRenderedAsVerb);
    }
}

} // namespace wf
