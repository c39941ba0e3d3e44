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

// Used for "that were", where the verb form shows a plural antecedent that "that" itself cannot
// show.
constexpr int PersonThirdPluralCode = 6;

// Subject forms by homograph text. They help to recognise a clause at the start of a sentence, as
// in "That he came is good".
const TTagList ThatSubjectPronouns{u"<I><you1><thou><he><she><we><they><it1><it11>"};
// "have" is absent, so "Have that done?" is not decided by the question rule. The rule also asks
// for a question mark and nothing but "and", "or" or "&" before the auxiliary.
const TTagList ThatQuestionAuxiliaries{
    u"<is><was><wast><wert><would><wouldest><wouldst><would1><will><willt><shall><shalt><should><shouldest>"
    u"<shouldst><could><couldest><couldst><can><canst><does><doth><doest><dost><did><didst>"};
// Entries such as "from where" or "how much" match words of the sentence that hold several English
// words. The list is compared with the word two places before "that", with the verb in between.
const TTagList ClauseOpeners{
    u"<who><whom><what><when><where><why><nor><how><which><whose><from where><till when><which one><what>"
    u"<what kind><what kind of><what size><what time><at what time><what else><how much><how many><how far>"
    u"<how long><whoever><whatever>"};

// The readings, by the number of their homograph text ("that1" ... "that8").
enum ThatReading : int {
    // Its entry in readingTexts is empty; ResolveThat does not use that entry and keeps the
    // present text of the word instead.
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
    // The position in the array is the value of the enum, so a new reading has to be added to both
    // in the same place, and the array size has to grow with it.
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
    // "that" and "that4" pass, so a word that was already read can be asked again. "thatch" fails
    // at its fifth character.
    if (!t.startsWith(u"that")) return false;
    for (qsizetype k = 4; k < t.size(); ++k)
        if (!t[k].isDigit()) return false;
    return true;
}

// Grammar classes any one of which before "that" makes it no sentence-initial pronoun.
bool isContentClass(TWordClass c) {
    // The ranges rely on the numeric order of the class codes. A class inserted into the enum
    // inside one of them counts as content here without any change to this function.
    return (c >= ClassNoOutput && c <= ClassEnNounModifierOrVerb) ||
           (c >= ClassEnNounAdjectiveOrModifier && c <= ClassEnPluralNounOrThirdPerson) ||
           (c >= ClassEnAdjective && c <= ClassEnSuperlative) || c == ClassEnVerbBase ||
           c == ClassEnVerbThirdPerson || c == ClassEnVerbBaseOrPresent || c == ClassEnIngForm ||
           (c >= ClassEnEdForm && c <= ClassEnPastParticiple) || c == ClassEnFiniteOrParticiple ||
           c == ClassEnBaseOrParticiple || (c >= ClassEnPluralNominal && c <= ClassEnPluralNominalGenitive) ||
           c == ClassEnGenitiveNoun || c == ClassEnGenitivePlural ||
           (c >= ClassEnNumeral && c <= ClassEnPronoun) ||
           (c >= ClassEnFirstPronoun && c <= ClassEnLastDeterminer);
}

} // namespace

// What the rules of "that" read: the word, the sentence around it and whether the call only probes.
struct TExpressionEn::TThatQuestion {
    // Holds a reference to the sentence and facts gathered before the first rule. A rule that
    // changes the sentence does not refresh them, so such a rule has to give an answer as well.
    TExpressionEn& e;
    int a;
    bool probe;
    int count;
    bool isLast;
    bool verbBefore;
    TCategory next; // the categories of the words after and before it
    TCategory prev;

    // Every word before the word at before is in the list.
    bool onlyBefore(int before, QStringView list) const {
        // With nothing before the position the answer is true, which is what a word at the very
        // start of a sentence needs.
        for (int k = 0; k < before; ++k)
            if (!e.textIn(k, list)) return false;
        return true;
    }
};

// The rules, in the order they are asked: the first that answers gives the reading (a rule that answers
// ThatUndecided leaves the word as it is).
std::span<const TNamedRule<TExpressionEn::TThatQuestion, int>> TExpressionEn::thatRules() {
    using Q = TThatQuestion;
    using A = std::optional<int>;
    // An empty optional passes the question to the next rule. The order carries meaning: later
    // rules rely on the earlier ones having taken their cases. The last rule has no condition, so
    // a reading is found for whatever reaches it.
    static constexpr TNamedRule<Q, int> rules[] = {
        {u"no verb before, a noun or adjective after",
         [](Q& q) -> A {
             // "That book is mine" has no verb before and a noun after. Names are excluded because
             // a determiner seldom stands before them. A plural such as "That dogs bark" is
             // answered here too, and adjustThatReading then turns it into the conjunction.
             if (q.verbBefore || (q.next != CatNoun && q.next != CatAdjective) ||
                 q.e.WordHasFeature(q.e.GetNounGroupHead(q.a + 1), FeatPlaceName) ||
                 q.e.WordHasFeature(q.e.GetNounGroupHead(q.a + 1), FeatProperName))
                 return {};
             return ThatDeterminer;
         }},
        {u"last word, before a colon",
         [](Q& q) -> A {
             // "He said that:" announces the clause after the colon. This has to come before the
             // general rule for a last word, which would answer first.
             if (!q.isLast || !q.e.SentenceEndContains(QStringLiteral(":"))) return {};
             return ThatConjunction;
         }},
        {u"last word",
         [](Q& q) -> A {
             // "so that" and "in order that" are conjunctions even when the clause after them is
             // cut off, so they go on to the later rules.
             if (!q.isLast || q.e.textIn(q.a - 1, u"<so><in order>"_tags)) return {};
             return ThatDeterminer;
         }},
        {u"before 'of'", [](Q& q) -> A { return q.e.textIs(q.a + 1, u"of") ? A(ThatDeterminer) : A(); }},
        {u"quoted capital before 'be'",
         [](Q& q) -> A {
             // A quotation mark and a capital before "be" show a quoted sentence that begins here,
             // as in: He said, "That is true". What stands before the quotation would mislead the
             // other rules.
             TExpressionEn& e = q.e;
             const int a = q.a;
             if (!IsWordInTagList(e.wordOf(a)->LeadingText, u"<\"><\u201c><\u201d><\u201e>"_tags, false,
                                  false) ||
                 e.wordOf(a)->CapitalizedMark == 0 ||
                 !(e.baseFormIs(a + 1, u"be") || (e.textIs(a + 1, u"has") && e.textIs(a + 2, u"been"))))
                 return {};
             // The probe must not leave marks in the sentence, so this step is kept for the
             // applying call.
             if (!q.probe) e.MarkClauseStart(a);
             return ThatDemonstrative;
         }},
        {u"'to the extent that'",
         [](Q& q) -> A {
             // The clause after "to the extent that" is complete, but the phrase is fixed and is
             // read as relative before the noun rule can weigh it.
             const bool extent =
                 q.e.textIs(q.a - 3, u"to") && q.e.textIs(q.a - 2, u"the") && q.e.textIs(q.a - 1, u"extent");
             return extent ? A(ThatRelative) : A();
         }},
        {u"before a prepositional group that ends the sentence",
         [](Q& q) -> A {
             // The word two places on lies in a prepositional group that reaches the last word of
             // the sentence, as in "He saw that man in London". For French, "that" outside a
             // prepositional group is taken as the pronoun.
             TExpressionEn& e = q.e;
             if (!e.IsInPrepositionalGroup(q.a + 2) || e.GetGroupLast(q.a + 2) != q.count - 1) return {};
             return e.IsInPrepositionalGroup(q.a) || e.TargetLanguage != TargetFrench ? ThatDeterminer
                                                                                      : ThatDemonstrative;
         }},
        {u"after a preposition",
         [](Q& q) -> A { return q.prev == CatPreposition ? A(ThatDeterminer) : A(); }},
        {u"after 'because'",
         [](Q& q) -> A {
             if (!q.e.textIs(q.a - 1, u"because")) return {};
             // "because that man came" has a noun group after it and gives the determiner;
             // "because that is true" gives the pronoun.
             return q.e.IsInNounGroup(q.a + 1) ? ThatDeterminer : ThatDemonstrative;
         }},
        {u"before a noun that ends the clause",
         [](Q& q) -> A {
             const bool applies = q.next == CatNoun && q.e.IsClauseEnd(q.a + 1) &&
                                  !q.e.textIn(q.a - 1, u"<so><in order>"_tags);
             return applies ? A(ThatDeterminer) : A();
         }},
        {u"before a noun and a prepositional group that ends the clause",
         [](Q& q) -> A {
             const bool applies = q.next == CatNoun && q.e.IsInPrepositionalGroup(q.a + 3) &&
                                  q.e.IsClauseEnd(q.e.GetGroupLast(q.a + 3));
             return applies ? A(ThatDeterminer) : A();
         }},
        {u"after 'until', before a noun",
         [](Q& q) -> A {
             // "until that day" has "that" as a determiner although a conjunction stands before
             // it.
             return q.next == CatNoun && q.e.textIs(q.a - 1, u"until") ? A(ThatDeterminer) : A();
         }},
        {u"before a singular noun with no verb after it",
         [](Q& q) -> A {
             TExpressionEn& e = q.e;
             if (q.next != CatNoun || !e.IsNounGroupLast(q.a + 1) || e.nounGroupOf(q.a + 1)->Number >= 2)
                 return {};
             // One verb or auxiliary later in the sentence is enough to leave the question to the
             // following rules.
             for (int k = q.a + 2; k < q.count; ++k)
                 if (e.IsVerbOrAuxiliary(k)) return {};
             return ThatDeterminer;
         }},
        {u"before 'is' or 'was' opening the sentence",
         [](Q& q) -> A {
             TExpressionEn& e = q.e;
             const int a = q.a;
             // "The man that is ill" has a noun before and no verb yet, so the noun is the
             // antecedent and the word is not a new subject.
             if (!e.textIn(a + 1, u"<is><was><wast><wert>"_tags) ||
                 (q.prev == CatNoun && e.IsInNounGroup(a - 1) && !q.verbBefore))
                 return {};
             // Besides a sentence without a verb so far, three places count as a fresh start:
             // "that is" between commas, after an "and" or "but" that opens the sentence, and
             // after one that follows a comma.
             if (!(!q.verbBefore || (e.textIs(a - 1, u",") && e.textIs(a + 2, u",")) ||
                   (e.textIn(a - 1, u"<and><but>"_tags) && a - 1 == 0) ||
                   (e.textIn(a - 1, u"<and><but>"_tags) && e.textIs(a - 2, u","))))
                 return {};
             // The pronoun is the subject of the verb after it. An existing group is left alone,
             // and the probe creates none.
             if (!q.probe && !e.nounGroupOf(a)) {
                 const int g = e.GetWords()->AddGroup(a, GroupTypeNoun);
                 if (g >= 0) e.GetWords()->GetGroup(g)->SetKind(KindSubject);
             }
             return ThatDemonstrative;
         }},
        {u"after a pronoun or determiner, before a verb",
         [](Q& q) -> A {
             TExpressionEn& e = q.e;
             // Covers an antecedent that is not a noun, as in "he that comes". "ready for
             // anything" is one word of the sentence here and has to be named by its text.
             if (!(q.prev == CatPronoun || q.prev == CatDeterminer ||
                   e.textIs(q.a - 1, u"ready for anything")) ||
                 q.next != CatVerb)
                 return {};
             // "anything that helps" takes the reading for indefinite pronouns, "was" in German,
             // and not the plain relative.
             return e.textIn(q.a - 1, u"<anything><nothing><ready for anything>"_tags)
                        ? ThatRelativeAfterIndefinite
                        : ThatRelative;
         }},
        {u"before 'there is'",
         [](Q& q) -> A {
             // "there" brings its own subject and verb, so the clause has no gap that a relative
             // pronoun could fill.
             const bool applies = q.e.textIs(q.a + 1, u"there") && q.e.textIn(q.a + 2, u"<is><are>"_tags);
             return applies ? A(ThatConjunction) : A();
         }},
        {u"before 'this' or 'that' with 'be'",
         [](Q& q) -> A {
             const bool applies =
                 q.e.textIn(q.a + 1, u"<this><that><these><those>"_tags) && q.e.baseFormIs(q.a + 2, u"be");
             return applies ? A(ThatConjunction) : A();
         }},
        {u"before 'be to'",
         [](Q& q) -> A {
             // "be to" is matched as a single base form: "the talks that are to begin" has no
             // subject between "that" and its verb.
             return q.e.baseFormIn(q.a + 1, u"<be to><be about to>"_tags) ? A(ThatRelative) : A();
         }},
        {u"before 'there' with 'be'",
         [](Q& q) -> A { return q.e.IsThereWithBe(q.a + 1) ? A(ThatConjunction) : A(); }},
        {u"after a question's auxiliary",
         [](Q& q) -> A {
             // "Did that hurt?" leads back to "did" at the start, with nothing before it and a
             // question mark at the end. Inversion puts the subject after the auxiliary, so "that"
             // is the subject itself.
             const int k = q.e.SkipAdverbialsAndNot(q.a - 1, true);
             const bool applies = q.e.textIn(k, ThatQuestionAuxiliaries) &&
                                  q.onlyBefore(k, u"<and><or><&>"_tags) &&
                                  q.e.SentenceEndContains(QStringLiteral("?"));
             return applies ? A(ThatDemonstrative) : A();
         }},
        {u"before an adjective and a noun that end the sentence",
         [](Q& q) -> A {
             TExpressionEn& e = q.e;
             const int a = q.a;
             if (!e.IsInNounGroup(a + 1) || e.realGroupOf(a + 1) != e.realGroupOf(a + 2) ||
                 a + 2 != q.count - 1)
                 return {};
             const TWordClass c = e.wordClassOf(a + 1);
             if (!(c == ClassEnAdjective || c == ClassEnComparative || c == ClassEnSuperlative ||
                   c == ClassEnProperAdjective))
                 return {};
             // A plural noun would need "those", so it is not accepted with a determiner "that".
             if (e.categoryOf(a + 2) != CatNoun || e.nounGroupOf(a + 1)->Number >= 2) return {};
             return ThatDeterminer;
         }},
        {u"after 'not till'",
         [](Q& q) -> A {
             // Finds the nearest conjunction to the left. In "It was not till Monday that he came"
             // this must be asked before the noun rule, which might take "Monday" as an
             // antecedent.
             const int c = q.e.FindCategoryInSet(q.a - 1, CategorySetOf({CatConjunction}), true);
             return q.e.textIn(c, u"<it was not till><not till>"_tags) ? A(ThatNotTill) : A();
         }},
        {u"after a noun: the relative reading",
         [](Q& q) -> A {
             if ((q.prev != CatNoun && q.prev != CatAdjective) || q.e.IsAdjectivalGroup(q.a - 1) ||
                 q.e.IsTimePrepositionalGroup(q.a - 1))
                 return {};
             return q.e.relativeThatReading(q.a);
         }},
        {u"the other readings", [](Q& q) -> A { return q.e.otherThatReading(q.a); }},
    };
    return rules;
}

// The adjustments after the rules, each asked in turn; the last that changed the reading names itself.
int TExpressionEn::adjustThatReading(int a, int r, TCategory prev, TCategory next, QStringView& adjustment) {
    if (r == ThatDeterminer && IsInNounGroup(a + 1)) {
        const TWordClass c = wordClassOf(a + 1);
        const int number = nounGroupOf(a + 1)->Number;
        bool change = c != ClassEnGenitiveNoun && number == NumberPlural;
        // A name rarely takes a determiner: in "He says that London is big" the word opens a
        // clause.
        if (!change)
            change = (WordHasFeature(a + 1, FeatPlaceName) || WordHasFeature(a + 1, FeatProperName)) &&
                     (c == ClassEnNounSingular || c == ClassEnNounPlural);
        if (change) {
            r = prev == CatPreposition ? ThatRelative : ThatConjunction;
            adjustment = u"a plural or name after it";
        }
    }
    // An -ed form right after "that" leaves no room for a subject of the clause, so the reading
    // with its own subject does not hold.
    if (r == ThatRelativeWithSubject && wordClassOf(a + 1) == ClassEnEdForm) {
        r = ThatConjunction;
        adjustment = u"an -ed form after it";
    }
    // "It is not that big." ends with the adjective, so "that" measures it. Words such as "too" or
    // "only" cannot be measured in this way. This step sees the result of the first one, so a
    // determiner just turned into a conjunction still qualifies.
    if ((r == ThatDeterminer || r == ThatConjunction) && (next == CatAdjective || next == CatAdverb) &&
        !textIn(a + 1, u"<too><too2><either><even><only><just>"_tags) && IsClauseEnd(a + 1)) {
        r = ThatDegreeAdverb;
        adjustment = u"an adjective or adverb that ends the clause";
    }
    return r;
}

// Finds the reading and, unless probing, writes it into the sentence. An invalid index leaves the
// reading parameter untouched, and a word other than "that" gives back its own text.
void TExpressionEn::ResolveThat(int a, bool probe, QString& reading) {
    if (!IsValidIndex(a)) return;
    // Set before the test below, so that a caller gets the present text for other words and for an
    // undecided "that".
    reading = wordOf(a)->Text;
    if (!isThatText(reading)) return;
    const int count = GetWords()->GetCount();
    // Several rules need this, so the sentence is scanned once and the answer is handed to them.
    bool verbBefore = false;
    for (int k = 0; k < a && !verbBefore; ++k)
        verbBefore = categoryOf(k) == CatVerb;
    TThatQuestion question{
        *this, a, probe, count, a == count - 1, verbBefore, categoryOf(a + 1), categoryOf(a - 1)};
    int r = ThatUndecided;
    // The number of the reading comes back in r. The rule itself is kept for the trace, which also
    // names an adjustment made afterwards.
    const TNamedRule<TThatQuestion, int>* rule = FirstMatchingRule(thatRules(), question, r);
    QStringView adjustment;
    r = adjustThatReading(a, r, question.prev, question.next, adjustment);

    // Zero would fetch an empty text and wipe out the present one.
    if (r != ThatUndecided) reading = readingTexts()[size_t(r)];
    // The probe writes no trace, so each decision is reported when it is applied and not when it
    // is merely asked for.
    if (!probe && TracingRules())
        TraceRule(u"ResolveThat", *this, a,
                  (rule ? rule->Name.toString() : QStringLiteral("none")) +
                      (adjustment.isEmpty() ? QString() : QStringLiteral(", then ") + adjustment.toString()) +
                      QStringLiteral(" -> ") + (reading.isEmpty() ? QStringLiteral("undecided") : reading),
                  u"english/readings/that.cpp");
    // A probe ends here with the sentence unchanged, since the rules guard their own changes by
    // the same flag.
    if (probe || reading.isEmpty()) return;
    applyThatReading(a, reading);
}

// The asking form of ResolveThat for callers that only want the text. An invalid index gives an
// empty string.
QString TExpressionEn::ClassifyThat(int a) {
    QString reading;
    ResolveThat(a, true, reading);
    return reading;
}

// Decides for a "that" after a noun or adjective. It finds the subject of the clause, then its
// main verb, and asks whether the verb lacks an object: a gap means that "that" stands for the
// noun, a complete clause means the conjunction.
int TExpressionEn::relativeThatReading(int a) {
    // The first word after "that" that is not adverbial. In "the man that often came" it is
    // "came": a verb without a subject of its own, so "that" is the subject.
    const int o = SkipAdverbials(a + 1);
    const TCategory co = categoryOf(o);
    if (co == CatVerb) return ThatRelative;
    // A second "that" may be the subject, as in "the claim that that is true", even if it is in no
    // noun group yet.
    const bool oIsThat = textIs(o, u"that");
    if (!oIsThat && (!IsInNounGroup(o) ||
                     !(co == CatNoun || co == CatAdjective || co == CatPronoun || co == CatDeterminer)))
        return ThatRelative;
    // The relative clause has its own subject: the verb of the clause decides between relative and
    // conjunction.
    int r;
    if (!oIsThat) {
        // From here r is the first word after the subject: for "the book that my brother reads" it
        // is "reads".
        r = GetGroupLast(o) + 1;
    } else {
        // A noun, adjective, numeral or modifier after the second "that" belongs to the subject
        // with it, so its whole group is passed over. Otherwise the second "that" is a pronoun and
        // forms the subject alone.
        const TCategory c1 = categoryOf(o + 1);
        r = c1 == CatNoun || c1 == CatAdjective || c1 == CatNumeral || c1 == CatModifier
                ? GetGroupLast(o + 1) + 1
                : o + 1;
    }
    // Joined subjects are passed over one by one: "that he and his wife bought" leads to "bought".
    while (textIs(r, u"and") && IsInNounGroup(r + 1))
        r = GetGroupLast(r + 1) + 1;
    // The main verb matters and not its auxiliary: in "has been reading" it is "reading" that
    // shows whether an object is missing.
    const int v = FindMainVerbOfChain(SkipAdverbialPhrases(r), true);
    if (categoryOf(v) != CatVerb) return ThatRelativeWithSubject;
    // "that" after the subject of the sentence, before the sentence's verb, with another verb after its own:
    // no verb before it can take a that-clause, so it opens a relative clause ("The book that you lent me was
    // brilliant"), unless the noun says what the clause says ("The fact that he came ...").
    {
        bool verbBefore = false;
        for (int k = 0; k < a && !verbBefore; ++k)
            verbBefore = categoryOf(k) == CatVerb;
        // The list of nouns below is compared with the head, so "the sad fact that" is recognised
        // as well as "the fact that".
        const int head = IsInNounGroup(a - 1) ? GetNounGroupHead(a - 1) : a - 1;
        bool verbAfter = false;
        // In "The book that you lent me was brilliant" the search starts after "lent" and finds
        // "was". Verb forms inside noun groups do not count, because they cannot be the predicate
        // of the sentence.
        for (int k = v + 1; IsValidIndex(k) && !verbAfter; ++k)
            verbAfter = IsFiniteVerb(k) && !IsInNounGroup(k);
        if (!verbBefore && verbAfter &&
            !baseFormIn(
                head,
                u"<fact><idea><news><hope><belief><chance><possibility><claim><feeling><impression>"
                u"<thought><suggestion><fear><risk><danger><proof><sign><evidence><rumour><rumor>"_tags))
            return ThatRelativeWithSubject;
    }
    // The place where an object would stand, with adverbials skipped: in "that he reads every day"
    // it lies past the phrase if that counts as adverbial.
    const int w = SkipAdverbials(v + 1);
    TExprWordEn* verb = englishWordOf(v);
    // "the news that he arrived": an intransitive verb has no object to miss, so the clause is
    // complete.
    if (IsIntransitiveVerb(v, true) || (verb && verb->HasSubentryCode71())) return ThatConjunction;
    const bool transitive = IsTransitiveVerb(v, false);
    // "the proof that he wrote the letter": the object is there, so nothing is missing.
    if (transitive && IsInNounGroup(w)) return ThatConjunction;
    // In the passive the object has become the subject, so an empty place after the verb is no
    // gap.
    if (wordOf(v)->Voice == VoicePassive) return ThatConjunction;
    // "the letter that he wrote" has no noun group after a transitive verb, and "that" fills the
    // place.
    if (IsTransitiveVerb(v, true) && !IsInNounGroup(w)) return ThatRelative;
    if (transitive && IsValidIndex(w) && IsClauseEnd(w)) return ThatRelative;
    // These two verbs may stand without an object, so they get a rule of their own: a
    // prepositional group right after them leaves the object place open.
    if (baseFormIn(v, u"<obey><kill>"_tags) && categoryOf(w) == CatPreposition &&
        IsInPrepositionalGroup(w + 1))
        return ThatRelative;
    if (transitive && textIs(w, u",")) return ThatRelative;
    // A verb that can be used both ways counts as complete once a noun group follows it.
    if (IsAmbitransitiveVerb(v) && IsInNounGroup(w)) return ThatConjunction;
    const bool vIsBe = baseFormIs(v, u"be");
    // What remains is "be" before an adjective or at the end of the words, which is decided last,
    // and the verbs that none of the tests above settled.
    if (!vIsBe || (IsValidIndex(w) && !IsAdjectivalGroup(w))) {
        // These adverbs are stepped over by text, so that the word after them can be tested for
        // being an adverb too. "that he is still here" is then a complete clause.
        int after = v + 1;
        while (textIn(after, u"<still><always><yet>"_tags))
            ++after;
        if ((vIsBe && categoryOf(after) == CatAdverb) ||
            (baseFormIs(r, u"be") && wordOf(v)->Voice == VoicePassive))
            return ThatConjunction;
        return ThatRelativeWithSubject;
    }
    // In "the thing that he is sure about" the preposition has no group after it, so "that" is
    // what it governs. "the fact that he is sure about the date" has one and is a full clause.
    return textIs(w + 1, u"about") && !IsInPrepositionalGroup(w + 2) ? ThatRelativeWithSubject
                                                                     : ThatConjunction;
}

// Decides what the specific rules left open. The word after "that", adverbials skipped, splits the
// cases: without a verb there, "that" mostly opens a clause with its own subject; with one, "that"
// is itself a subject, and what precedes it tells the demonstrative from the relative.
int TExpressionEn::otherThatReading(int a) {
    const int x = SkipAdverbialsAndNot(a + 1);
    // The same test as in TThatQuestion, repeated because this method gets the index and not the
    // question.
    auto onlyBefore = [this](int before, QStringView list) {
        for (int k = 0; k < before; ++k)
            if (!textIn(k, list)) return false;
        return true;
    };
    if (textIs(a + 1, u"there") || !IsVerbOrAuxiliary(x) || IsParticipleEdForm(x, 60)) {
        if (categoryOf(a - 1) == CatVerb && IngUseOf(wordOf(a - 1)) == 0) {
            if (IsVerbWord(a - 1) && baseFormIs(a - 1, u"have1")) {
                const TWordClass c1 = wordClassOf(a + 1);
                const bool determiner =
                    IsInNounGroup(a + 1) && !IsInPrepositionalGroup(a + 1) &&
                    (c1 == ClassEnNounSingular || c1 == ClassEnNounOrAdjective ||
                     (categoryOf(a + 1) == CatAdjective && wordClassOf(a + 2) == ClassEnNounSingular));
                return determiner ? ThatDeterminer : ThatConjunction;
            }
            return ThatConjunction;
        }
        if (textIn(a - 1, u"<anything><nothing>"_tags)) return ThatRelativeAfterIndefinite;
        // Nothing but "and", "or" or "when" comes before, so "that" opens the sentence and has no
        // antecedent.
        if (onlyBefore(a, u"<and><or><when>"_tags)) {
            // "That he came is good": a subject pronoun followed by the head of a verb chain is a
            // clause used as subject.
            if (textIn(a + 1, ThatSubjectPronouns) && HasChainHeadFeature(a + 2)) return ThatConjunction;
            // "That very old man sleeps" has a singular group and a verb later on, so "that"
            // belongs to the group. Without a verb the conjunction is assumed.
            if (TBaseExprGroup* g = nounGroupOf(a + 1); g && g->Number < 2) {
                for (int k = a + 1; IsValidIndex(k); ++k)
                    if (IsVerbOrAuxiliary(k)) return ThatDeterminer;
                return ThatConjunction;
            }
        }
        return ThatConjunction;
    }
    // From here a verb follows "that". "And that helps" has no content word before it, hence
    // nothing to refer to, so "that" is a pronoun. One content word is enough to go on to the
    // tests below.
    bool content = false;
    for (int k = 0; k < a && !content; ++k)
        content = isContentClass(wordClassOf(k));
    if (!content) return ThatDemonstrative;
    // "What does that mean": an auxiliary before "that" and a question word before the auxiliary,
    // with at most "and" in front, show an inverted question.
    if (HasChainHeadFeature(a - 1) && textIn(a - 2, ClauseOpeners) && onlyBefore(a - 2, u"<and>"_tags))
        return ThatDemonstrative;
    // After a comma, "that is all" or "that is what" begins a new statement. An object pronoun or
    // a plural noun before the comma does not fit as antecedent of "is".
    if (textIs(a + 1, u"is") && textIs(a - 1, u",") &&
        (textIn(a + 2, u"<all><what><sure><certain>"_tags) || textIn(a - 2, ObjectPronouns) ||
         wordClassOf(a - 2) == ClassEnNounPlural))
        return ThatDemonstrative;
    if (IsVerbWord(a - 1) && IsVerbOrAuxiliary(a + 1) && baseFormIs(FindMainVerbOfChain(a + 1, false), u"be"))
        return ThatDemonstrative;
    if (IsVerbWord(a - 1) && baseFormIn(a - 1, u"<think><guess>"_tags)) return ThatDemonstrative;
    return ThatRelative;
}

// Writes the reading and brings the noun groups into line with it: pronouns need a group, the
// conjunction must be out of one, and the degree adverb joins the group after it.
void TExpressionEn::applyThatReading(int a, const QString& reading) {
    SetWordText(a, reading, false);
    if (!IsValidIndex(a)) return;
    // Gives the word a noun group if it has none. The group is looked up again afterwards and may
    // still be missing, so callers have to test the result.
    auto ownGroup = [this](int k) {
        if (!nounGroupOf(k)) GetWords()->AddGroup(k, GroupTypeNoun);
        return nounGroupOf(k);
    };
    // A "that" left without a number is treated as the determiner. A group that already holds the
    // word is not built again.
    if (reading == u"that" || reading == u"that1") {
        if (!nounGroupOf(a)) GroupThat(a);
    } else if (reading == u"that2" || reading == u"that6") {
        ownGroup(a);
        // The pronoun stands for a thing and not for a noun nearby, so the group takes its head
        // anew and is set to neuter singular, whatever it had before.
        SetGroupHead(a, false);
        if (TBaseExprGroup* g = nounGroupOf(a)) {
            g->Gender = GroupGenderNeuter;
            g->Number = 1;
        }
    } else if (reading == u"that3" || reading == u"that5") {
        TBaseExprGroup* g = ownGroup(a);
        // In "the men that were" the plural shows only in the verb. A longer group has words of
        // its own to give the number and is left as it is.
        if (g && g->First == g->Last && textIs(a + 1, u"were")) {
            g->Number = NumberPlural;
            g->PersonNumber = PersonThirdPluralCode;
        }
    } else if (reading == u"that4") {
        // The conjunction leaves the pronoun group the noun groups gave the word: the clause it opens
        // starts at the conjunction itself, as with an inserted one.
        if (TBaseExprGroup* g = nounGroupOf(a)) {
            // Three cases: a group of this word alone is deleted, a group that begins with it
            // starts one word later, and one that ends with it loses its last word. After the
            // deletion g must not be used again.
            if (g->First == a && g->Last == a)
                GetWords()->DeleteGroupOfWord(a);
            else if (g->First == a)
                g->SetFirst(a + 1);
            else if (g->Last == a) {
                // "so ashamed that he ...": the adjective before it heads the group alone.
                g->SetLast(a - 1);
                // The head may have been "that", which is now outside the group.
                SetGroupHead(a - 1, false);
            }
            // The word has left the group, so a head mark on it would let later steps take the
            // conjunction for a noun group head.
            wordOf(a)->ExcludeFeature(FeatGroupHead);
        }
        // Needed even when the word had no group, since the clause begins here either way.
        MarkClauseStart(a);
    } else if (reading == u"that7") {
        // "that big" becomes one group from "that" onwards. If "that" already has a group, the
        // next one is not extended, so that no word lies in two groups.
        wordOf(a)->AddFeature(FeatUsedAsDeterminer);
        if (TBaseExprGroup* g = nounGroupOf(a + 1); g && !nounGroupOf(a)) g->SetFirst(a);
    }
}

} // namespace wf
