// The readings of "that": determiner (that1), demonstrative pronoun (that2), relative pronoun (that3,
// that5 with its own subject, that6 after anything/nothing), conjunction (that4), degree adverb (that7)
// and the "that" of "not till ... that" (that8). The reading comes from the words around the word; the
// probe asks without changing the sentence, the applying call renames the word and regroups it.

#include "engine/english/analysis.h"

#include "engine/english/common/target_codes.h"
#include "engine/english/word_lists.h"
#include "engine/sentences/sentence_state.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <array>

namespace wf {

using namespace english;

namespace {

constexpr TEnClass ClassProperAdjective129 = TEnClass{129};
constexpr TEnClass ClassAdjectivalNumeral65 = TEnClass{65};
constexpr int PersonThirdPluralCode = 6;

const TTagList ThatSubjectPronouns{u"<I><you1><thou><he><she><we><they><it1><it11>"};
const TTagList ThatQuestionAuxiliaries{
    u"<is><was><wast><wert><would><wouldest><wouldst><would1><will><willt><shall><shalt><should><shouldest>"
    u"<shouldst><could><couldest><couldst><can><canst><does><doth><doest><dost><did><didst>"};
const TTagList ClauseOpeners{
    u"<who><whom><what><when><where><why><nor><how><which><whose><from where><till when><which one><what>"
    u"<what kind><what kind of><what size><what time><what else><how much><how many><how far>"
    u"<how long><whoever><whatever>"};

// The readings, by the number of their homograph text ("that1" ... "that8").
enum ThatReading : int {
    ThatUndecided = 0,
    ThatDeterminer = 1,              // that book: dieser, jener
    ThatDemonstrative = 2,           // that is true: das
    ThatRelative = 3,                // the man that came: der
    ThatConjunction = 4,             // I think that he is tired: dass
    ThatRelativeWithSubject = 5,     // the book that he reads: der (the clause has its own subject)
    ThatRelativeAfterIndefinite = 6, // anything that helps: was
    ThatDegreeAdverb = 7,            // that big: so
    ThatNotTill = 8,                 // it was not till ... that: erst
};

// The readings, indexed by their number.
const std::array<QString, 9>& readingTexts() {
    static const std::array<QString, 9> texts = {QString(),
                                                 QStringLiteral("that1"),
                                                 QStringLiteral("that2"),
                                                 QStringLiteral("that3"),
                                                 QStringLiteral("that4"),
                                                 QStringLiteral("that5"),
                                                 QStringLiteral("that6"),
                                                 QStringLiteral("that7"),
                                                 QStringLiteral("that8")};
    return texts;
}

// "that" with an optional homograph number.
bool isThatText(QStringView t) {
    if (!t.startsWith(u"that")) return false;
    for (qsizetype k = 4; k < t.size(); ++k)
        if (!t[k].isDigit()) return false;
    return true;
}

// Grammar classes any one of which before "that" makes it no sentence-initial pronoun.
bool isContentClass(int c) {
    return (c >= 0 && c <= 6) || (c >= 8 && c <= 17) || (c >= 21 && c <= 29) || c == 31 || c == 32 ||
           c == 35 || c == 41 || (c >= 51 && c <= 53) || c == 56 || c == 57 || (c >= 60 && c <= 62) ||
           c == 65 || c == 66 || (c >= 80 && c <= 82) || (c >= 101 && c <= 130);
}

} // namespace

void TExpressionEn::ResolveThat(int a, bool probe, QString& reading) {
    if (!IsValidIndex(a)) return;
    reading = wordOf(a)->Text;
    if (!isThatText(reading)) return;
    const int count = GetWords()->GetCount();
    const bool isLast = a == count - 1;

    bool verbBefore = false;
    for (int k = 0; k < a && !verbBefore; ++k)
        verbBefore = categoryOf(k) == CatVerb;
    auto onlyBefore = [this](int before, QStringView list) {
        for (int k = 0; k < before; ++k)
            if (!textIn(k, list)) return false;
        return true;
    };
    const int next = categoryOf(a + 1);
    const int prev = categoryOf(a - 1);

    int r = ThatUndecided;
    // The rule of the ladder below that decided, for the step trace.
    QStringView rule;
    bool skipToAdjustments = false;
    if (!verbBefore && (next == CatNoun || next == CatAdjective) &&
        !WordHasFeature(GetNounGroupHead(a + 1), FeatPlaceName) &&
        !WordHasFeature(GetNounGroupHead(a + 1), FeatProperName)) {
        r = ThatDeterminer;
        rule = u"no verb before, a noun or adjective after";
    } else if (isLast && SentenceEndContains(QStringLiteral(":"))) {
        r = ThatConjunction;
        rule = u"last word, before a colon";
    } else if (isLast && !textIn(a - 1, u"<so><in order>"_tags)) {
        r = ThatDeterminer;
        rule = u"last word";
    } else if (textIs(a + 1, u"of")) {
        r = ThatDeterminer;
        rule = u"before 'of'";
    } else if (IsWordInTagList(wordOf(a)->LeadingText, u"<\"><\u201c><\u201d><\u201e>"_tags, false, false) &&
               wordOf(a)->CapitalizedMark != 0 &&
               (baseFormIs(a + 1, u"be") || (textIs(a + 1, u"has") && textIs(a + 2, u"been")))) {
        r = ThatDemonstrative;
        rule = u"quoted capital before 'be'";
        if (!probe) MarkClauseStart(a);
        skipToAdjustments = true;
    }
    if (r == ThatUndecided && !skipToAdjustments) {
        if (textIs(a - 3, u"to") && textIs(a - 2, u"the") && textIs(a - 1, u"extent")) {
            r = ThatRelative;
            rule = u"'to the extent that'";
        } else if (IsInPrepositionalGroup(a + 2) && GetGroupLast(a + 2) == count - 1) {
            r = IsInPrepositionalGroup(a) || TargetLanguage != TargetFrench ? ThatDeterminer
                                                                            : ThatDemonstrative;
            rule = u"before a prepositional group that ends the sentence";
        } else if (prev == CatPreposition) {
            r = ThatDeterminer;
            rule = u"after a preposition";
        } else if (textIs(a - 1, u"because")) {
            r = IsInNounGroup(a + 1) ? ThatDeterminer : ThatDemonstrative;
            rule = u"after 'because'";
        } else if (next == CatNoun && IsClauseEnd(a + 1) && !textIn(a - 1, u"<so><in order>"_tags)) {
            r = ThatDeterminer;
            rule = u"before a noun that ends the clause";
        } else if (next == CatNoun && IsInPrepositionalGroup(a + 3) && IsClauseEnd(GetGroupLast(a + 3))) {
            r = ThatDeterminer;
            rule = u"before a noun and a prepositional group that ends the clause";
        } else if (next == CatNoun && textIs(a - 1, u"until")) {
            r = ThatDeterminer;
            rule = u"after 'until', before a noun";
        } else if (next == CatNoun && IsNounGroupLast(a + 1) && nounGroupOf(a + 1)->Number < 2 && [&] {
                       for (int k = a + 2; k < count; ++k)
                           if (IsVerbOrAuxiliary(k)) return false;
                       return true;
                   }()) {
            r = ThatDeterminer;
            rule = u"before a singular noun with no verb after it";
        } else if (textIn(a + 1, u"<is><was><wast><wert>"_tags) && !(prev == CatNoun && IsInNounGroup(a - 1) && !verbBefore) &&
                   (!verbBefore || (textIs(a - 1, u",") && textIs(a + 2, u",")) ||
                    (textIn(a - 1, u"<and><but>"_tags) && a - 1 == 0) ||
                    (textIn(a - 1, u"<and><but>"_tags) && textIs(a - 2, u",")))) {
            r = ThatDemonstrative;
            rule = u"before 'is' or 'was' opening the sentence";
            if (!probe && !nounGroupOf(a)) {
                const int g = GetWords()->AddGroup(a, GroupTypeNoun);
                if (g >= 0) GetWords()->GetGroup(g)->SetKind(KindSubject);
            }
        } else if ((prev == CatPronoun || prev == CatDeterminer || textIs(a - 1, u"ready for anything")) &&
                   next == CatVerb) {
            r = textIn(a - 1, u"<anything><nothing><ready for anything>"_tags) ? ThatRelativeAfterIndefinite
                                                                          : ThatRelative;
            rule = u"after a pronoun or determiner, before a verb";
        } else if (textIs(a + 1, u"there") && textIn(a + 2, u"<is><are>"_tags)) {
            r = ThatConjunction;
            rule = u"before 'there is'";
        } else if (textIn(a + 1, u"<this><that><these><those>"_tags) && baseFormIs(a + 2, u"be")) {
            r = ThatConjunction;
            rule = u"before 'this' or 'that' with 'be'";
        } else if (baseFormIn(a + 1, u"<be to><be about to>"_tags)) {
            r = ThatRelative;
            rule = u"before 'be to'";
        } else if (IsThereWithBe(a + 1)) {
            r = ThatConjunction;
            rule = u"before 'there' with 'be'";
        } else if (const int q = SkipAdverbialsAndNot(a - 1, true);
                   textIn(q, ThatQuestionAuxiliaries) && onlyBefore(q, u"<and><or><&>"_tags) &&
                   SentenceEndContains(QStringLiteral("?"))) {
            r = ThatDemonstrative;
            rule = u"after a question's auxiliary";
        } else if (IsInNounGroup(a + 1) && realGroupOf(a + 1) == realGroupOf(a + 2) && a + 2 == count - 1 &&
                   [&] {
                       const int c = wordClassOf(a + 1);
                       return c == ClassEnAdjective || c == ClassAdjectiveComparative ||
                              c == ClassAdjectiveSuperlative || c == ClassProperAdjective129;
                   }() &&
                   categoryOf(a + 2) == CatNoun && nounGroupOf(a + 1)->Number < 2) {
            r = ThatDeterminer;
            rule = u"before an adjective and a noun that end the sentence";
        } else if (const int c = FindCategoryInSet(a - 1, CategorySetOf({CatConjunction}), true);
                   textIn(c, u"<it was not till><not till>"_tags)) {
            r = ThatNotTill;
            rule = u"after 'not till'";
        } else if ((prev == CatNoun || prev == CatAdjective) && !IsAdjectivalGroup(a - 1) &&
                   !IsTimePrepositionalGroup(a - 1)) {
            r = relativeThatReading(a);
            rule = u"after a noun: the relative reading";
        } else {
            r = otherThatReading(a);
            rule = u"the other readings";
        }
    }

    // Final adjustments.
    QStringView adjustment;
    if (r == ThatDeterminer && IsInNounGroup(a + 1)) {
        const int c = wordClassOf(a + 1);
        const int number = nounGroupOf(a + 1)->Number;
        bool change = c != ClassAdjectivalNumeral65 && number == NumberPlural;
        if (!change)
            change = (WordHasFeature(a + 1, FeatPlaceName) || WordHasFeature(a + 1, FeatProperName)) &&
                     (c == ClassEnNounSingular || c == ClassEnNounPlural);
        if (change) {
            r = prev == CatPreposition ? ThatRelative : ThatConjunction;
            adjustment = u"a plural or name after it";
        }
    }
    if (r == ThatRelativeWithSubject && wordClassOf(a + 1) == ClassEdForm) {
        r = ThatConjunction;
        adjustment = u"an -ed form after it";
    }
    if ((r == ThatDeterminer || r == ThatConjunction) && (next == CatAdjective || next == CatAdverb) &&
        !textIn(a + 1, u"<too><too2><either><even><only><just>"_tags) && IsClauseEnd(a + 1)) {
        r = ThatDegreeAdverb;
        adjustment = u"an adjective or adverb that ends the clause";
    }

    if (r != ThatUndecided) reading = readingTexts()[size_t(r)];
    if (!probe && TracingRules())
        TraceRule(u"ResolveThat", *this, a,
                  (rule.isEmpty() ? QStringLiteral("none") : rule.toString()) +
                      (adjustment.isEmpty() ? QString() : QStringLiteral(", then ") + adjustment.toString()) +
                      QStringLiteral(" -> ") + (reading.isEmpty() ? QStringLiteral("undecided") : reading));
    if (probe || reading.isEmpty()) return;
    applyThatReading(a, reading);
}

QString TExpressionEn::ClassifyThat(int a) {
    QString reading;
    ResolveThat(a, true, reading);
    return reading;
}

int TExpressionEn::relativeThatReading(int a) {
    const int o = SkipAdverbials(a + 1);
    const int co = categoryOf(o);
    if (co == CatVerb) return ThatRelative;
    const bool oIsThat = textIs(o, u"that");
    if (!oIsThat && (!IsInNounGroup(o) ||
                     !(co == CatNoun || co == CatAdjective || co == CatPronoun || co == CatDeterminer)))
        return ThatRelative;
    // The relative clause has its own subject: the verb of the clause decides between relative and
    // conjunction.
    int r;
    if (!oIsThat) {
        r = GetGroupLast(o) + 1;
    } else {
        const int c1 = categoryOf(o + 1);
        r = c1 == CatNoun || c1 == CatAdjective || c1 == CatNumeral || c1 == CatModifier
                ? GetGroupLast(o + 1) + 1
                : o + 1;
    }
    while (textIs(r, u"and") && IsInNounGroup(r + 1))
        r = GetGroupLast(r + 1) + 1;
    const int v = FindMainVerbOfChain(SkipAdverbialPhrases(r), true);
    if (categoryOf(v) != CatVerb) return ThatRelativeWithSubject;
    // "that" after the subject of the sentence, before the sentence's verb, with another verb after its own:
    // no verb before it can take a that-clause, so it opens a relative clause ("The book that you lent me was
    // brilliant"), unless the noun says what the clause says ("The fact that he came ...").
    {
        bool verbBefore = false;
        for (int k = 0; k < a && !verbBefore; ++k)
            verbBefore = categoryOf(k) == CatVerb;
        const int head = IsInNounGroup(a - 1) ? GetNounGroupHead(a - 1) : a - 1;
        bool verbAfter = false;
        for (int k = v + 1; IsValidIndex(k) && !verbAfter; ++k)
            verbAfter = IsFiniteVerb(k) && !IsInNounGroup(k);
        if (!verbBefore && verbAfter &&
            !baseFormIn(head, u"<fact><idea><news><hope><belief><chance><possibility><claim><feeling><impression>"
                              u"<thought><suggestion><fear><risk><danger><proof><sign><evidence><rumour><rumor>"_tags))
            return ThatRelativeWithSubject;
    }
    const int w = SkipAdverbials(v + 1);
    TExprWordEn* verb = englishWordOf(v);
    if (IsIntransitiveVerb(v, true) || (verb && verb->HasSubentryCode71())) return ThatConjunction;
    const bool transitive = IsTransitiveVerb(v, false);
    if (transitive && IsInNounGroup(w)) return ThatConjunction;
    if (wordOf(v)->Voice == VoicePassive) return ThatConjunction;
    if (IsTransitiveVerb(v, true) && !IsInNounGroup(w)) return ThatRelative;
    if (transitive && IsValidIndex(w) && IsClauseEnd(w)) return ThatRelative;
    if (baseFormIn(v, u"<obey><kill>"_tags) && categoryOf(w) == CatPreposition && IsInPrepositionalGroup(w + 1))
        return ThatRelative;
    if (transitive && textIs(w, u",")) return ThatRelative;
    if (IsAmbitransitiveVerb(v) && IsInNounGroup(w)) return ThatConjunction;
    const bool vIsBe = baseFormIs(v, u"be");
    if (!vIsBe || (IsValidIndex(w) && !IsAdjectivalGroup(w))) {
        int after = v + 1;
        while (textIn(after, u"<still><always><yet>"_tags))
            ++after;
        if ((vIsBe && categoryOf(after) == CatAdverb) ||
            (baseFormIs(r, u"be") && wordOf(v)->Voice == VoicePassive))
            return ThatConjunction;
        return ThatRelativeWithSubject;
    }
    return textIs(w + 1, u"about") && !IsInPrepositionalGroup(w + 2) ? ThatRelativeWithSubject
                                                                     : ThatConjunction;
}

int TExpressionEn::otherThatReading(int a) {
    const int x = SkipAdverbialsAndNot(a + 1);
    auto onlyBefore = [this](int before, QStringView list) {
        for (int k = 0; k < before; ++k)
            if (!textIn(k, list)) return false;
        return true;
    };
    if (textIs(a + 1, u"there") || !IsVerbOrAuxiliary(x) || IsParticipleEdForm(x, 60)) {
        if (categoryOf(a - 1) == CatVerb && IngUseOf(wordOf(a - 1)) == 0) {
            if (IsVerbWord(a - 1) && baseFormIs(a - 1, u"have1")) {
                const int c1 = wordClassOf(a + 1);
                const bool determiner =
                    IsInNounGroup(a + 1) && !IsInPrepositionalGroup(a + 1) &&
                    (c1 == 1 || c1 == 2 || (categoryOf(a + 1) == CatAdjective && wordClassOf(a + 2) == 1));
                return determiner ? ThatDeterminer : ThatConjunction;
            }
            return ThatConjunction;
        }
        if (textIn(a - 1, u"<anything><nothing>"_tags)) return ThatRelativeAfterIndefinite;
        if (onlyBefore(a, u"<and><or><when>"_tags)) {
            if (textIn(a + 1, ThatSubjectPronouns) && HasChainHeadFeature(a + 2)) return ThatConjunction;
            if (TBaseExprGroup* g = nounGroupOf(a + 1); g && g->Number < 2) {
                for (int k = a + 1; IsValidIndex(k); ++k)
                    if (IsVerbOrAuxiliary(k)) return ThatDeterminer;
                return ThatConjunction;
            }
        }
        return ThatConjunction;
    }
    bool content = false;
    for (int k = 0; k < a && !content; ++k)
        content = isContentClass(wordClassOf(k));
    if (!content) return ThatDemonstrative;
    if (HasChainHeadFeature(a - 1) && textIn(a - 2, ClauseOpeners) && onlyBefore(a - 2, u"<and>"_tags))
        return ThatDemonstrative;
    if (textIs(a + 1, u"is") && textIs(a - 1, u",") &&
        (textIn(a + 2, u"<all><what><sure><certain>"_tags) || textIn(a - 2, ObjectPronouns) ||
         wordClassOf(a - 2) == ClassEnNounPlural))
        return ThatDemonstrative;
    if (IsVerbWord(a - 1) && IsVerbOrAuxiliary(a + 1) && baseFormIs(FindMainVerbOfChain(a + 1, false), u"be"))
        return ThatDemonstrative;
    if (IsVerbWord(a - 1) && baseFormIn(a - 1, u"<think><guess>"_tags)) return ThatDemonstrative;
    return ThatRelative;
}

void TExpressionEn::applyThatReading(int a, const QString& reading) {
    SetWordText(a, reading, false);
    if (!IsValidIndex(a)) return;
    auto ownGroup = [this](int k) {
        if (!nounGroupOf(k)) GetWords()->AddGroup(k, GroupTypeNoun);
        return nounGroupOf(k);
    };
    if (reading == u"that" || reading == u"that1") {
        if (!nounGroupOf(a)) GroupThat(a);
    } else if (reading == u"that2" || reading == u"that6") {
        ownGroup(a);
        SetGroupHead(a, false);
        if (TBaseExprGroup* g = nounGroupOf(a)) {
            g->Gender = GroupGenderNeuter;
            g->Number = 1;
        }
    } else if (reading == u"that3" || reading == u"that5") {
        TBaseExprGroup* g = ownGroup(a);
        if (g && g->First == g->Last && textIs(a + 1, u"were")) {
            g->Number = NumberPlural;
            g->PersonNumber = PersonThirdPluralCode;
        }
    } else if (reading == u"that4") {
        // The conjunction leaves the pronoun group the noun groups gave the word: the clause it opens
        // starts at the conjunction itself, as with an inserted one.
        if (TBaseExprGroup* g = nounGroupOf(a)) {
            if (g->First == a && g->Last == a)
                GetWords()->DeleteGroupOfWord(a);
            else if (g->First == a)
                g->SetFirst(a + 1);
            wordOf(a)->ExcludeFeature(FeatGroupHead);
        }
        MarkClauseStart(a);
    } else if (reading == u"that7") {
        wordOf(a)->AddFeature(FeatUsedAsDeterminer);
        if (TBaseExprGroup* g = nounGroupOf(a + 1); g && !nounGroupOf(a)) g->SetFirst(a);
    }
}

} // namespace wf
