// The phrase-template matcher: the condition test of a collocation entry, the position code at which its
// first token is sought, the word range and candidate check of a position code, the token test and the
// whole match that gives the head word the entry's translation. The steps are separate functions so the
// language passes that run their own copy of the match can reuse them.
#include "engine/sentences/base_expression.h"

#include "dictionary/archive/collocation.h"
#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/case_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/product/subject_qualifiers.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/list_set_routines.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <iterator>
#include <span>

namespace wf {

namespace {

using namespace Qt::StringLiterals;

// Grammar classes of possessive ("Saxon genitive") forms. The templates are written for English words.
bool isSaxonClass(TWordClass wordClass) {
    return wordClass == ClassEnGenitiveNoun || wordClass == ClassEnGenitivePlural ||
           wordClass == ClassEnPossessiveDeterminer || wordClass == ClassEnPossessivePronounOrDeterminer;
}

// A token against a literal: the lengths first, the texts only when they agree (most tokens are
// compared with several dozen literals).
template <std::size_t N>
bool is(const QString& t, const char16_t (&literal)[N]) {
    // N counts the literal's closing null character, so the text length compared is N - 1: for
    // u"sbo$" N is 5 and the token must have 4 characters.
    return t.size() == qsizetype(N - 1) && QStringView(t) == QStringView(literal, qsizetype(N - 1));
}

// The tokens MatchTemplateToken names, each with its own test.
enum class NamedToken : quint8 {
    // Returned for a text that is no name of the tables below; MatchTemplateToken then goes on to
    // the prefixed, suffixed and literal forms.
    None,
    X,
    P,
    Plus,
    ODOGNP,
    GNB,
    GN,
    Cipher,
    DateTime,
    Percent,
    Ordinal,
    Time,
    Year,
    Hour,
    Money,
    Numeral,
    Sb,
    SbC,
    SbSaxon,
    Sax,
    Sth,
    S,
    DC,
    CC,
    D,
    A,
    G,
    Ger,
    Ing,
    Ed,
    Inf,
    InfWithoutTo,
    InfBe,
    That,
    SaxGer
};

// The named tokens by length (index: the length), each length's few names with their tokens.
struct TokenName {
    QStringView Name;
    NamedToken Token;
};
using Named = NamedToken;
constexpr TokenName Names1[] = {
    {u"X", Named::X}, {u"P", Named::P}, {u"+", Named::Plus}, {u"S", Named::S}, {u"D", Named::D}};
constexpr TokenName Names2[] = {{u"GN", Named::GN}, {u"sb", Named::Sb}, {u"DC", Named::DC},
                                {u"CC", Named::CC}, {u"A$", Named::A},  {u"G$", Named::G}};
constexpr TokenName Names3[] = {{u"GNB", Named::GNB},
                                {u"sbC", Named::SbC},
                                {u"Sax", Named::Sax},
                                {u"sth", Named::Sth},
                                {u"ed$", Named::Ed}};
constexpr TokenName Names4[] = {{u"sb's", Named::SbSaxon},
                                {u"ger$", Named::Ger},
                                {u"ing$", Named::Ing},
                                {u"inf$", Named::Inf},
                                {u"that", Named::That}};
constexpr TokenName Names5[] = {
    {u"proc$", Named::Percent}, {u"time$", Named::Time}, {u"year$", Named::Year}, {u"hour$", Named::Hour}};
constexpr TokenName Names6[] = {{u"ODOGNP", Named::ODOGNP}, {u"infbe$", Named::InfBe}};
constexpr TokenName Names7[] = {{u"cipher$", Named::Cipher}, {u"sax+ger", Named::SaxGer}};
constexpr TokenName Names8[] = {
    {u"datexth$", Named::DateTime}, {u"ordinal$", Named::Ordinal}, {u"numeral$", Named::Numeral}};
constexpr TokenName Names12[] = {{u"moneynumber$", Named::Money}};
constexpr TokenName Names13[] = {{u"infwithoutto$", Named::InfWithoutTo}};
// The position in this array is the name's length, so a name must stand in the table of its own
// length or it is never found. Lengths without names (0 and 9 to 11) hold empty spans to keep the
// later tables at their index.
constexpr std::span<const TokenName> NamesByLength[] = {
    {}, Names1, Names2, Names3, Names4, Names5, Names6, Names7, Names8, {}, {}, {}, Names12, Names13};

// The named token the text is (None for any other text): one look at the length, then the few names of
// that length, instead of a comparison with every name (most tokens are words of the tables).
NamedToken namedToken(const QString& t) {
    // The size check comes before the index: a text of 14 or more characters has no table here.
    if (std::size_t(t.size()) >= std::size(NamesByLength)) return NamedToken::None;
    for (const TokenName& name : NamesByLength[std::size_t(t.size())])
        if (QStringView(t) == name.Name) return name.Token;
    return NamedToken::None;
}

// The tokens that MatchTemplate looks for with range code 13 and behind which it steps past the
// whole infinitive, not just one word.
bool isInfinitiveToken(QStringView t) {
    return t == u"inf$" || t == u"infwithoutto$" || t == u"infbe$";
}

// Whole item of a comma-separated list, case-sensitive.
bool inCommaList(QStringView text, QStringView list) {
    // The items walked in place (the lists are short): an item of another length is passed over unread.
    const qsizetype n = list.size();
    // The bound is inclusive so that the item after the last comma is tested even when it is
    // empty; an empty text therefore matches an empty list. With text "go" and list "be,go" the
    // first pass compares "be", the second starts at 3, finds no comma, takes the end 5 and
    // matches.
    for (qsizetype start = 0; start <= n;) {
        qsizetype end = textmatch::charIndex(list, u',', start);
        if (end < 0) end = n;
        if (end - start == text.size() && list.sliced(start, end - start) == text) return true;
        start = end + 1;
    }
    return false;
}

bool hasTag(const QString& tags, QStringView tag) {
    return IsWordInTagList(tag, tags, false, false);
}

// A token that names a preposition of the language: as written, or with its homograph digits removed.
bool isPrepositionToken(const QString& token, quint8 language, bool asWritten) {
    // The last argument asks the list search to drop homograph digits, which is the reverse of
    // asWritten.
    return IsWordInTagList(token, PrepositionList(language, false), false, !asWritten);
}

} // namespace

// Whether the grammar class of word i has the flag in the source language; false for an index
// outside the sentence.
bool TBaseExpression::WordHasClassFlag(int i, TClassFlag flag) {
    if (!IsValidIndex(i)) return false;
    const int type = ClassCode(GetWords()->WordAt(i)->WordClass);
    // A negative code must be stopped here, since the cast to quint16 would turn -1 into 65535 and
    // look up another class.
    return type >= 0 && WordTypeHasFeature(quint16(type), static_cast<quint8>(flag), SourceLanguage);
}

// Tests what the entry demands of the head word itself, before any token is sought. Each tag only
// narrows, so an entry without tags and forms passes for every valid index, and the first unmet
// demand ends the test. Nothing is changed.
bool TBaseExpression::MatchTemplateConditions(int i, const TCollocation& entry) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* w = GetWords()->WordAt(i);
    TBaseExprGroup* g = w->GetGroup();
    const QString& tags = entry.Tags;
    // The forms are compared with the word's text, not its base form, so an entry can be bound to
    // single inflected forms.
    if (!entry.Forms.isEmpty() && !IsWordInTagList(w->Text, entry.Forms, false, false)) return false;
    if (hasTag(tags, u"{neg}") && !IsNegated(i)) return false;
    if (hasTag(tags, u"{question}") && !IsQuestion()) return false;
    if (hasTag(tags, u"{pass}") && !IsPassive(i)) return false;
    if (hasTag(tags, u"{pp}") && !WordHasClassFlag(i, ClassFlagPastParticiple)) return false;
    // These three tags are alternatives, unlike the others: an entry with both "vi" and "vt"
    // passes when either use is found. A passive verb counts as transitive although its object has
    // become the subject.
    const bool vi = hasTag(tags, u"vi"), vt = hasTag(tags, u"vt"), vr = hasTag(tags, u"vr");
    if (vi || vt || vr) {
        const bool any = (vi && IsUsedIntransitively(i)) || (vt && (IsUsedTransitively(i) || IsPassive(i))) ||
                         (vr && IsReflexiveVerb(i));
        if (!any) return false;
    }
    if (hasTag(tags, u"{be}") && !GroupKindIs(i, KindPredicative)) return false;
    if (hasTag(tags, u"{AT}") && GroupKindIs(i, KindPredicative)) return false;
    if (hasTag(tags, u"{Uppercase}") && !w->CapitalizedMark) return false;
    if (hasTag(tags, u"{compar}") && w->DerivedValue != 1) return false;
    if (hasTag(tags, u"{superl}") && w->DerivedValue != 2) return false;
    if (hasTag(tags, u"{prep}") && !w->HasFeature(FeatConditionPrep)) return false;
    if (hasTag(tags, u"{apos}") && !w->HasFeature(FeatNameApposition)) return false;
    // The word's own number decides when it is 1 or 2; otherwise the group's number does. An
    // undecided pair counts as singular: with word 0 and group 0, "{plur}" fails and "{sing}"
    // passes, while word 0 and group 2 gives the reverse.
    if (hasTag(tags, u"{plur}") && !(w->Number != 1 && (w->Number == 2 || g->Number == 2))) return false;
    if (hasTag(tags, u"{sing}") && !(w->Number != 2 && (w->Number == 1 || g->Number != 2))) return false;
    if (hasTag(tags, u"U") && !w->HasFeature(FeatConditionU)) return false;
    if (hasTag(tags, u"C") && !w->HasFeature(FeatConditionC)) return false;
    // "VO" and "VS" split on the same kind set: "VS" needs a group in set 1, "VO" refuses sets 1
    // and 0. The same tags later send a noun to range code 5, where set 1 decides the direction in
    // which the verb is sought.
    if (hasTag(tags, u"VO") && (g->InKindSet1() || g->InKindSet0())) return false;
    if (hasTag(tags, u"VS") && !g->InKindSet1()) return false;
    if (hasTag(tags, u"Praed") && !GroupKindIs(i, KindPredicativeNoun)) return false;
    return true;
}

// Chooses the code that tells GetTemplateTokenRange where to look for the first token and
// CheckTemplateScope what may stand there. Tags that fix a place come first, then the shape of the
// first tokens, then the word's category; the first match wins, so the order matters. The result
// -1 makes MatchTemplate fail. The entry may lose a token here, so callers pass a copy.
int TBaseExpression::GetTemplateScopeCode(int i, TCategory category, TCollocation& entry) {
    const QString& tags = entry.Tags;
    // These tags count from the head word: 14 is the word after it, 23 the one before, 24 two
    // before and 25 the head word itself.
    if (hasTag(tags, u"AF")) return 14;
    if (hasTag(tags, u"BEF")) return 23;
    if (hasTag(tags, u"BEF2")) return 24;
    if (hasTag(tags, u"PROF")) return 25;
    const QStringList& parts = entry.Parts;
    const int n = int(parts.size());
    const QString t0 = n > 0 ? parts[0] : QString();
    const QString t1 = n > 1 ? parts[1] : QString();
    // A token that asks for a case is sought in the noun groups behind the head word, whatever the
    // head word's category is.
    if (n > 0 && (IsWordInTagList(t0, u"<c1><c2><c3><c4><c5><c6><c7>"_tags, false, false) || t0.startsWith(u'$')))
        return 16;
    if (hasTag(tags, u"ZS")) return 0;
    if (hasTag(tags, u"ZZ")) return 26;
    // The loose test also accepts a preposition token that carries homograph digits. The
    // "preposition + X" patterns below need the strict one.
    const bool prep = n > 0 && isPrepositionToken(t0, SourceLanguage, false);
    const bool prepAsWritten = n > 0 && isPrepositionToken(t0, SourceLanguage, true);
    const bool prepositional = prep || (n >= 3 && t1 == u"+") || (n >= 2 && t1 == u"P");
    switch (category) {
    case CatAdjective:
        // Code 9 looks for the preposition in front of the group that holds the head word, code 8
        // for one behind the head word.
        if (n >= 2 && prepAsWritten && t1 == u"X") return 9;
        if (prepositional) return 8;
        // A predicative adjective describes the subject (code 1); any other is matched against the
        // head of its own noun group (code 3).
        return (WordHasFeature(i, FeatPredicativeUse) || GroupKindIs(i, KindPredicative)) ? 1 : 3;
    case CatNoun:
        if (hasTag(tags, u"VS") || hasTag(tags, u"VO")) return 5;
        if (hasTag(tags, u"SA")) return 10;
        if (hasTag(tags, u"Praed")) return 1;
        if (n >= 2 && prepAsWritten && t1 == u"X") {
            // Only the head can stand for the whole group behind the preposition; for another noun
            // of the group the entry is refused.
            if (!WordHasFeature(i, FeatGroupHead)) return -1;
            // The X is the place of the head word's own group, so it is taken out and the tokens
            // left are matched around it: "preposition, X, of" becomes "preposition, of". The
            // local n and t1 are out of date from here on, which is why the code is returned at
            // once.
            entry.Parts.removeAt(1);
            return 9;
        }
        if (prepositional) return 8;
        if (IsWordInTagList(t0, u"<Sax><sb's>"_tags, false, false)) return 7;
        if (t0.startsWith(u"W:")) return 14;
        return 6;
    case CatVerb: {
        if (n > 0 && IsWordInTagList(t0, u"<that><A$><inf$><infwithoutto$>"_tags, false, false)) return 13;
        if (t0.startsWith(u"W:")) return 14;
        if (prepositional) {
            // Before an infinitive the preposition opens no noun group, so code 27 accepts the
            // bare preposition where code 18 also needs a prepositional group right behind it.
            const bool inf = (n >= 3 && t1 == u"+" && parts[2] == u"inf$") || (n >= 2 && t1 == u"inf$");
            return inf ? 27 : 18;
        }
        const bool intransitive = hasTag(tags, u"vi") || hasTag(tags, u"S");
        // Here the first token stands for the object. In the passive the object appears as the
        // subject (code 1), with a participle inside a noun group as that group's head (code 3),
        // and otherwise behind the verb (code 2).
        if (!intransitive) {
            if (hasTag(tags, u"vall")) return 3;
            if (IsPassive(i)) return 1;
            if (IsInNounGroup(i) && WordHasClassFlag(i, ClassFlagPastParticiple)) return 3;
            return 2;
        }
        // From here the first token stands for the subject. The passive has it in the agent phrase
        // behind the verb (code 4); a participle outside the passive takes the agent phrase that
        // ends right before it (code 17); a present participle takes the head of its group (code
        // 3).
        if (IsPassive(i)) return 4;
        if (WordHasClassFlag(i, ClassFlagPastParticiple)) return 17;
        if (WordHasClassFlag(i, ClassFlagPresentParticiple)) return 3;
        return 1;
    }
    case CatPreposition: return hasTag(tags, u"VO") ? 5 : 15;
    case CatAdverb: return hasTag(tags, u"VO") ? 5 : 22;
    default: return -1;
    }
}

// Turns a code into the inclusive range of words to try for the first token. Every false return
// leaves both ends at -1, so a caller that loops while the index is not negative tries nothing. A
// true result may still name places outside the sentence, such as a - 1 for the first word;
// CheckTemplateScope turns those down.
bool TBaseExpression::GetTemplateTokenRange(int a, int code, int& first, int& last) {
    first = -1;
    last = -1;
    TBaseExprWords* words = GetWords();
    if (!words || !IsValidIndex(a)) return false;
    const int count = words->GetCount();
    int sf = -1, sl = -1;
    switch (code) {
    case 0:
        first = 0;
        last = count - 1;
        break;
    case 1: {
        const int s = FindSubjectBackward(a, true);
        if (s < 0) return false;
        first = last = GetNounGroupHead(s);
        break;
    }
    case 2:
    case 16:
        // The range ends early at the first dependent infinitive or word with category mark 2,
        // that word included, so that an object belonging to the inner verb is not taken. With the
        // head word at 2, the clause ending at 8 and such a word at 5, the range is 3 to 5.
        GetClauseSection(a, sf, sl, true, true);
        first = a + 1;
        last = sl;
        for (int k = a + 1; k <= sl && k < count; ++k) {
            TBaseExprWord* w = words->WordAt(k);
            if (w->RuleValue6 == 1 || w->CategoryMark2 == 2) {
                last = k;
                break;
            }
        }
        break;
    case 3: first = last = GetNounGroupHead(a); break;
    case 4:
    case 8:
    case 18:
    case 27:
        // Only a verb may have its preposition further on in the clause; behind a noun or
        // adjective it has to be the very next word. Code 4, the agent phrase, skips this limit.
        if (code != 4 && !IsVerb(a)) {
            first = last = a + 1;
            break;
        }
        GetClauseSection(a, sf, sl, true, true);
        first = a + 1;
        last = sl;
        break;
    case 5: {
        GetClauseSection(a, sf, sl, true, false);
        int found = -1;
        // A group of kind set 1 has its verb ahead and any other group has it behind, so the
        // nearest verb in that direction is taken, within the clause section.
        if (words->WordAt(a)->GetGroup()->InKindSet1()) {
            for (int k = a + 1; k <= sl; ++k)
                if (IsVerbWord(k)) {
                    found = k;
                    break;
                }
        } else {
            for (int k = a - 1; k >= sf && k >= 0; --k)
                if (IsVerbWord(k)) {
                    found = k;
                    break;
                }
        }
        if (found < 0) return false;
        first = last = found;
        break;
    }
    case 6:
    case 10:
        // The range starts at the group's first word and so holds the head word too; MatchTemplate
        // treats that place apart, for compounds whose last part is the token.
        GetClauseSection(a, sf, sl, true, false);
        first = GetGroupFirst(a);
        last = sl;
        break;
    case 7:
    case 11:
        first = GetGroupFirst(a);
        last = a - 1;
        break;
    case 9:
        if (!IsInPrepositionalGroup(a)) return false;
        // The place right before the group: for a group of words 4 to 5 this is word 3.
        first = last = GetGroupFirst(a) - 1;
        break;
    case 12:
        GetClauseSection(a, sf, sl, true, false);
        first = GetGroupLast(a) + 1;
        last = sl;
        break;
    case 13:
        // Adverbs right behind the verb are included, so that they do not hide the infinitive or
        // clause word that follows them.
        first = a + 1;
        last = SkipCategories(a + 1, CategorySetOf({CatAdverb}), false);
        break;
    case 14: first = last = a + 1; break;
    case 15:
        if (!IsInPrepositionalGroup(a + 1)) return false;
        first = GetGroupFirst(a + 1);
        last = GetGroupLast(a + 1);
        break;
    case 17:
        if (!IsInNounGroup(a - 1)) return false;
        first = last = a - 1;
        break;
    case 19:
        if (!IsInNounGroup(a + 1) || GetGroupFirst(a + 1) != a + 1) return false;
        first = a + 1;
        last = GetGroupLast(a + 1);
        break;
    case 20:
        if (!IsInNounGroup(a - 1)) return false;
        first = GetGroupFirst(a - 1);
        last = a - 1;
        break;
    case 21: {
        const int before = GetGroupFirst(a) - 1;
        if (!IsInNounGroup(before)) return false;
        first = last = GetNounGroupHead(before);
        break;
    }
    case 22:
        // Both neighbours are tried, the left one first. At a sentence edge the missing side is
        // replaced by the head word, which MatchTemplate passes over for this code: for word 0 the
        // range is 0 to 1 and only word 1 is tested.
        first = IsValidIndex(a - 1) ? a - 1 : a;
        last = IsValidIndex(a + 1) ? a + 1 : a;
        break;
    case 23: first = last = a - 1; break;
    case 24: first = last = a - 2; break;
    case 25: first = last = a; break;
    case 26: GetClauseBounds(a, first, last); break;
    default: return false;
    }
    return true;
}

// Whether word k, taken from the range of the same code, has the grammatical role the code asks
// for. It says little about the token itself, which MatchTemplateToken tests next; only code 2
// looks at the token, since the object tokens differ in the kinds they allow.
bool TBaseExpression::CheckTemplateScope(int a, int k, int code, const QString& token) {
    if (!IsValidIndex(k)) return false;
    TBaseExprWords* words = GetWords();
    TBaseExprGroup* anchorGroup = IsValidIndex(a) ? words->WordAt(a)->GetGroup() : nullptr;
    TBaseExprGroup* group = words->WordAt(k)->GetGroup();
    const bool sameGroup = anchorGroup && anchorGroup == group;
    // The candidate in a noun group whose preceding word is an agent preposition.
    auto afterAgent = [&] {
        if (!IsInNounGroup(k)) return false;
        const int before = GetGroupFirst(k) - 1;
        return IsValidIndex(before) && WordInList(before, AgentPrepositionList(SourceLanguage));
    };
    auto prepositionBeforeGroup = [&] {
        return WordCategoryIs(k, CatPreposition) && IsInPrepositionalGroup(k + 1);
    };
    bool ok = false;
    switch (code) {
    case 0:
    case 14:
    case 22:
    case 23:
    case 24:
    case 26: ok = true; break;
    case 1: ok = GroupKindIs(k, KindSubject); break;
    case 2:
        // An object fits any token, a first object only "DC", and "!S" takes a noun group of any
        // kind but the subject.
        ok = (token == u"DC" && (GroupKindIs(k, KindObject) || GroupKindIs(k, KindFirstObject))) ||
             GroupKindIs(k, KindObject) ||
             (token == u"!S" && IsInNounGroup(k) && !GroupKindIs(k, KindSubject));
        break;
    case 3:
        // Besides the head word's own group this takes the group in front when the head word is a
        // postposed attribute standing alone, because the noun it describes is then in that other
        // group.
        ok = sameGroup || (IsOneWordNounGroup(a) && GroupKindIs(a, KindPostposedAttribute) &&
                           IsValidIndex(a - 1) && words->WordAt(a - 1)->GetGroup() == group);
        break;
    case 4:
    case 17: ok = afterAgent(); break;
    case 5: ok = IsVerbWord(k); break;
    case 6:
        ok = (sameGroup && WordCategoryIs(k, CatNoun)) ||
             (WordHasFeature(k, FeatGroupHead) &&
              (GroupKindIs(k, KindAttribute) || GroupKindIs(k, KindGC) || GroupKindVariantIs(k, 6)));
        break;
    case 8:
    case 9:
    case 18: ok = prepositionBeforeGroup(); break;
    case 27: ok = WordCategoryIs(k, CatPreposition); break;
    case 10:
        ok = (sameGroup && IsAdjectival(k)) ||
             (anchorGroup && anchorGroup->InKindSet1() && GroupKindIs(k, KindPredicative));
        break;
    case 11: ok = sameGroup && IsAdjectival(k); break;
    case 12: ok = anchorGroup && anchorGroup->InKindSet1() && GroupKindIs(k, KindPredicative); break;
    case 13: ok = k > a; break;
    case 15: ok = IsInPrepositionalGroup(k); break;
    case 16: ok = IsInBareNounGroup(k) && !group->InKindSet1(); break;
    default: // 7, 19, 20, 21, 25 and codes outside 0-27
        ok = false;
        break;
    }
    // For these codes the whole group is meant, so only its head may match; an inner word with a
    // fitting feature would otherwise be taken for the group.
    if (ok && (code == 1 || code == 2 || code == 3 || code == 4 || code == 15))
        ok = WordHasFeature(k, FeatGroupHead);
    return ok;
}

// Tests one token against word i in three stages: the named tokens, then the forms known by a
// prefix or a closing "$", then a list of base forms. The order is needed: "+" alone and names
// such as "inf$" must be caught before the general rules for those characters. An index past the
// end fails; a negative one leaves w null, so tests that read w check it first.
bool TBaseExpression::MatchTemplateToken(int i, const QString& t) {
    TBaseExprWords* words = GetWords();
    if (!words || i >= words->GetCount()) return false;
    TBaseExprWord* w = IsValidIndex(i) ? words->WordAt(i) : nullptr;
    const TWordClass wordClass = w ? w->WordClass : TWordClass(ClassNotSet);
    switch (namedToken(t)) {
    case NamedToken::None: break;
    case NamedToken::X: return true;
    case NamedToken::P:
    case NamedToken::Plus: return IsInPrepositionalGroup(i);
    case NamedToken::ODOGNP: return WordCategoryIs(i, CatAdverb) || IsPrepositionBeforeGroup(i, false);
    case NamedToken::GNB: return IsInBareNounGroup(i);
    case NamedToken::GN: return IsInNounGroup(i);
    case NamedToken::Cipher: return WordHasFeature(i, FeatNumberLike);
    case NamedToken::DateTime: return WordHasFeature(i, FeatDateTimeExpression);
    case NamedToken::Percent: return WordHasFeature(i, FeatPercentage);
    case NamedToken::Ordinal: return IsOrdinal(i);
    case NamedToken::Time:
        return WordHasFeature(i, FeatTimeExpression) || WordHasFeature(i, FeatDateTimeExpression);
    case NamedToken::Year: return WordHasFeature(i, FeatYear);
    case NamedToken::Hour: return WordHasFeature(i, FeatClockTime);
    case NamedToken::Money: return WordHasFeature(i, FeatCurrencyAmount);
    // Ordinals have a token of their own and are kept out of this one.
    case NamedToken::Numeral: return WordCategoryIs(i, CatNumeral) && !IsOrdinal(i);
    case NamedToken::Sb:
    case NamedToken::SbC: return WordHasFeature(i, FeatPerson);
    case NamedToken::SbSaxon: return w && WordHasFeature(i, FeatPerson) && isSaxonClass(wordClass);
    case NamedToken::Sax: return w && isSaxonClass(wordClass);
    case NamedToken::Sth: return WordHasFeature(i, FeatThing);
    case NamedToken::S: return GroupKindIs(i, KindSubject);
    case NamedToken::DC: return GroupKindIs(i, KindObject) || GroupKindIs(i, KindFirstObject);
    case NamedToken::CC: return GroupKindIs(i, KindFirstObject);
    case NamedToken::D: return GroupKindIs(i, KindObject);
    case NamedToken::A: return IsOneWordNounGroup(i) && IsPredicativeGroup(i);
    case NamedToken::G:
    case NamedToken::Ger: return w && w->CategoryMark2 == 2;
    case NamedToken::Ing:
        // The ing form of a progressive tense belongs to the verb itself and does not count as a
        // complement.
        return w && (wordClass == ClassEnIngForm || w->CategoryMark2 != 0) && !w->HasFeature(FeatProgressive);
    case NamedToken::Ed:
        // Participles that build a passive or a perfect tense are part of a verb form, so only the
        // remaining ones match.
        return w && (wordClass == ClassEnPastParticiple || w->CategoryMark1 == 1) &&
               !w->HasFeature(FeatPassiveParticiple) && !w->HasFeature(FeatPerfTense);
    case NamedToken::Inf: return FindInfinitiveVerb(i) > 0;
    case NamedToken::InfWithoutTo: return IsInfinitive(i);
    case NamedToken::InfBe: {
        const int v = FindInfinitiveVerb(i);
        return IsValidIndex(v) && words->WordAt(v)->BaseForm == u"be";
    }
    case NamedToken::That: return w && IsWordInTagList(w->Text, u"<that><that4>"_tags, false, false);
    // Two neighbouring words for one token: i holds the gerund and i - 1 the possessive. For word
    // 0 the second test gets -1 and fails on the null word.
    case NamedToken::SaxGer: return MatchTemplateToken(i, u"ger$"_s) && MatchTemplateToken(i - 1, u"Sax"_s);
    }
    // The prefix matters only to the search for a place (GetTemplateScopeCode and MatchTemplate);
    // the rest is tested as a token in its own right.
    if (t.startsWith(u"W:")) return MatchTemplateToken(i, t.mid(2));
    if (t.size() > 1 && t[0] == u'$' && t[1].isDigit()) {
        // For "$23" the digits are "23". They are tried both as expanded case letters and as a set
        // of case codes, and either match is enough.
        const QString digits = t.mid(1);
        const QString letters = ExpandCaseCodes(digits, SourceLanguage);
        return NounGroupCaseIn(i, letters, false) || NounGroupCaseCodeIn(i, ParseByteSet(digits));
    }
    if (is(t, u"sbo$") || is(t, u"stho$")) return BaseFormInCategory(i, t);
    if (t.startsWith(u'+')) {
        // This form asks about the subject fields chosen in the settings, not about the word.
        // Field 0 means the qualifier is not known for the language, and the token fails.
        const quint8 field = SubjectFieldOfQualifier(0, SourceLanguage, t.mid(1));
        return field != 0 && Settings().ChosenTopicCodes.test(field);
    }
    if (t.endsWith(u'$')) return BaseFormInCategory(i, t);
    if (!w) return false;
    // The base form as the tables write it; a copy only when it holds a blank or needs folding.
    QStringView base = w->BaseForm;
    // Declared outside the block because base may point into it until the method returns.
    QString edited;
    if (textmatch::hasChar(base, u' ') || SourceLanguage == LanguageRussian) {
        edited = base.toString();
        edited.replace(u' ', u'‰');
        if (SourceLanguage == LanguageRussian) edited = RemoveAccents(edited, LanguageRussian);
        base = edited;
    }
    // A token without a closing digit matches every homograph: base form "that4" is cut to "that",
    // while the token "that4" needs the exact form. One character is kept, so a base form made of
    // digits never becomes empty. For a comma list the list's last character decides for all its
    // items.
    if (!t.isEmpty() && !t.back().isDigit())
        while (base.size() > 1 && base.back().isDigit())
            base.chop(1);
    if (t.startsWith(u'*')) return base.endsWith(QStringView(t).mid(1), Qt::CaseInsensitive);
    return inCommaList(base, t);
}

// The place where the token after the one matched at n is sought. A noun group is passed as a
// whole: for a group of words 3 to 5, n = 4 gives 6. An infinitive is passed up to its verb: with
// n = 7 and the verb at 8 the result is 9.
int TBaseExpression::GetTemplateNextPosition(int n, int infinitivePosition) {
    if (IsInNounGroup(n)) return GetGroupLast(n) + 1;
    if (n == infinitivePosition && n >= 0) {
        const int v = FindInfinitiveVerb(n);
        if (v >= 0) return v + 1;
    }
    return n + 1;
}

// Finds the first token in the range of code, walks the other tokens from there and, when all
// match, gives the head word the entry's translation. A failure at any token returns before the
// word is touched. An entry without tokens matches at once. The conditions are not tested here;
// ApplyTemplate does that first.
bool TBaseExpression::MatchTemplate(int a, const TCollocation& entry, int code) {
    if (code == -1 || !IsValidIndex(a)) return false;
    TBaseExprWords* words = GetWords();
    TBaseExprWord* anchor = words->WordAt(a);
    const QStringList& parts = entry.Parts;
    if (!parts.isEmpty()) {
        QString t = parts[0];
        // The range code can change for an infinitive token while code keeps the original choice,
        // which the compound test in the loop still needs.
        int r = code;
        // With code 1 the range holds the subject, where an object token could not match by its
        // kind. A passive verb's "D" is therefore tested as "S".
        if ((t == u"D" || t == u"DC") && code == 1)
            t = u"S"_s;
        else if (isInfinitiveToken(t))
            r = 13;
        int first = -1, last = -1;
        GetTemplateTokenRange(a, r, first, last);
        int p = -1;
        // The first candidate that passes is final: when a later token then fails, the whole
        // template fails and no further candidate is tried.
        for (int k = first; k >= 0 && k <= last; ++k) {
            bool passes = false;
            if (k == a) {
                // The head word may itself be a compound that contains the token as its last part;
                // that part's base form is compared directly, without dropping homograph digits.
                if (code == 6 && anchor->Parts && anchor->Parts->GetCount() > 0) {
                    TBaseExprWords* own = anchor->Parts.get();
                    passes = inCommaList(own->WordAt(own->GetCount() - 1)->BaseForm, t);
                } else if (r == 25) {
                    passes = MatchTemplateToken(k, t);
                }
            } else {
                passes = CheckTemplateScope(a, k, r, t) && MatchTemplateToken(k, t);
            }
            if (passes) {
                p = k;
                break;
            }
        }
        if (p < 0) return false;
        int infinitivePosition = isInfinitiveToken(t) ? p : -1;
        if (parts.size() > 1) {
            const QString& t1 = parts[1];
            int n;
            if (parts[0] == u"sb's") {
                // After a possessive the next token must follow directly, so adverbs are not
                // skipped.
                n = p + 1;
            } else if (t1.startsWith(u"W:")) {
                // A "W:" token is sought behind both the first match and the head word, whichever
                // comes later.
                n = std::max(p + 1, a + 1);
            } else {
                // The next token is first tried behind the first match. If that place is the head
                // word, or the token is not there, the search moves behind the head word, and from
                // there past the first match when it lands on it. With the first match at 1 and
                // the head word at 2, n becomes 2 and is then moved to 3.
                n = SkipAdverbsAndNegations(GetTemplateNextPosition(p, infinitivePosition), false);
                if (n == a || !MatchTemplateToken(n, t1)) {
                    n = SkipAdverbsAndNegations(a + 1, false);
                    if (n == p) n = IsInNounGroup(p) ? GetGroupLast(p) + 1 : p + 1;
                }
            }
            for (int k = 1; k < parts.size(); ++k) {
                const QString& tk = parts[k];
                // A noun group is tested by its head; GetTemplateNextPosition later steps past the
                // group's end, so no other word of it is tried.
                if (IsInNounGroup(n)) n = GetNounGroupHead(n);
                if (!MatchTemplateToken(n, tk)) return false;
                if (isInfinitiveToken(tk)) infinitivePosition = n;
                // "+" uses up no word: the next token is tested at the same place, so in
                // "preposition, +, ing$" both later tokens apply to the word behind the
                // preposition.
                if (tk != u"+")
                    n = SkipAdverbsAndNegations(GetTemplateNextPosition(n, infinitivePosition), false);
            }
        }
    }
    anchor->ReplaceTranslations(entry.Translation, false);
    // Has to come after the replacement, so that the group is set up from a head that already has
    // its new translations.
    if (anchor->HasFeature(FeatGroupHead)) SetGroupHead(a);
    return true;
}

// The entry point for one entry and one head word: conditions, then the scope code, then the
// match. True means the word's translations were replaced; on false they are as before.
bool TBaseExpression::ApplyTemplate(int a, const TCollocation& entry) {
    if (!IsValidIndex(a) || !MatchTemplateConditions(a, entry)) return false;
    // The scope step may drop a token; the dictionary's record stays as it is for the next sentence.
    TCollocation copy;
    copy.Assign(entry);
    // The code and the token list belong together, because the choice of code 9 for a noun removes
    // a token; the match must get this same copy. A code of -1 is turned down inside
    // MatchTemplate.
    const int code = GetTemplateScopeCode(a, GetWords()->WordAt(a)->Category, copy);
    return MatchTemplate(a, copy, code);
}

} // namespace wf
