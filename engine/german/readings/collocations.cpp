// German collocations: a word that is a headword of the pair's collocation dictionary tries the entries
// of that headword in dictionary order, and the first whose part of speech, conditions, scope and
// pattern fit the sentence around the word gives the word its rendering. The German matcher runs its own
// copy of the template match (the scope codes and candidate tests differ from the core's); it reads and
// edits only copies of the entries, so an entry looks the same for every sentence of the run.

#include "engine/german/expression.h"

#include "engine/german/common/verb_sets.h"
#include "engine/german/common/sets.h"

#include "dictionary/archive/collocation.h"
#include "dictionary/archive/collocations_dictionary.h"
#include "dictionary/archive/text_set.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/words/base_expr_group.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The German prepositions a pattern token may name.
const TTagList& GermanPrepositions() {
    return u"<ab><am><an><anhand><anläßlich><ans><anstatt><anstelle><auf><aufgrund><aufs><aus><außer>"
        u"<außerhalb><behufs><bei><beim><betreffs><beziehentlich><binnen><bis><dank><durch><durchs>"
        u"<entgegen><entlang><für><fürs><gegen><gegenüber><gemäß><gen><halben><halber><hinsichtlich>"
        u"<hinter><hinterm><hintern><hinters><im><in><infolge><inmitten><innerhalb><ins><jenseits><kraft>"
        u"<längs><mang><mangels><mit><mitsamt><mittels><nach><nächst><neben><nebst><oberhalb><ohne><per>"
        u"<pro><samt><seit><seitens><sonder><statt><trotz><über><überm><übers><um><ums><unfern><unter>"
        u"<unterhalb><unterm><unters><vermittels><vermittelst><vermöge><vom><von><vor><vorbehaltlich>"
        u"<vorm><vors><während><wegen><zu><zufolge><zugunsten><zum><zur><zuwider><zwecks><zwischen>"_tags;
}

bool hasTag(const TCollocation& entry, QStringView tag) {
    return IsWordInTagList(tag, entry.Tags, false, false);
}

bool isPreposition(const QString& token) {
    return GermanPrepositions().Contains(token);
}

bool isPrepositionWithoutDigits(const QString& token) {
    return isPreposition(StripTrailingDigits(token));
}

bool isInfinitiveToken(const QString& token) {
    return token == u"inf$"_s || token == u"infbe$"_s;
}

// Whole item of a comma-separated list.
bool inCommaList(const QString& text, const QString& list) {
    // The items walked in place (the lists are short): an item of another length is passed over unread.
    const qsizetype n = list.size();
    for (qsizetype start = 0; start <= n;) {
        qsizetype end = textmatch::charIndex(list, u',', start);
        if (end < 0) end = n;
        if (end - start == text.size() && QStringView(list).sliced(start, end - start) == text) return true;
        start = end + 1;
    }
    return false;
}

// The category a part-of-speech mark stands for; none for a mark the matcher does not know.
std::optional<TCategory> markCategory(const QString& mark) {
    if (mark.isEmpty() || mark == u"v."_s) return CatVerb;
    if (mark == u"a."_s) return CatAdjective;
    if (mark == u"s."_s) return CatNoun;
    if (mark == u"p."_s) return CatPreposition;
    return std::nullopt;
}

bool isPerfectParticipleClass(TWordClass wordClass) {
    return InSet(german::PastParticipleClasses(), wordClass);
}

} // namespace

namespace {

// The pass's view of the sentence: the four steps of one entry's try.
class CollocationMatcher {
public:
    explicit CollocationMatcher(TExpressionDe& s) : S(s), Words(*s.GetWords()) {}

    bool ConditionsHold(int i, const TCollocation& entry);
    int ScopeCode(int i, TCategory category, TCollocation& entry);
    bool CandidateFits(int a, int j, int s, const QString& token);
    bool Match(int a, const TCollocation& entry, int s);

private:
    TExprGroupDe* groupOf(int i) { return S.IsValidIndex(i) ? Words.GetWord(i)->GetGroupDe() : nullptr; }
    bool subjectLike(int i) {
        TExprGroupDe* g = groupOf(i);
        return g && S.IsWordInGroup(i) && g->InKindSet1or2();
    }
    bool prepositional(int i) {
        TExprGroupDe* g = groupOf(i);
        return g && S.IsWordInGroup(i) && g->InKindSet0();
    }
    TGroupKind groupKind(int i) { return S.IsWordInGroup(i) ? groupOf(i)->Kind : KindNone; }
    int groupNumber(int i) { return S.IsWordInGroup(i) ? groupOf(i)->Number : 0; }
    bool firstWordOfGroupIs(int i, const QString& text) {
        return S.IsWordInGroup(i) && S.WordIs(S.GetGroupFirst(i), text, true);
    }
    bool wordClassIn(int i, std::initializer_list<TWordClass> classes) {
        if (!S.IsValidIndex(i)) return false;
        const TWordClass c = Words.GetWord(i)->WordClass;
        return std::find(classes.begin(), classes.end(), c) != classes.end();
    }
    // The word after the one at e: after its noun group, after the infinitive when e is the infinitive
    // position (the word after e when none is found), else e + 1.
    int after(int e, int d) {
        if (S.IsInNounGroup(e)) return S.GetGroupLast(e) + 1;
        if (e == d) {
            const int v = S.FindInfinitiveVerb(e);
            return (v >= 0 ? v : e) + 1;
        }
        return e + 1;
    }
    void makeAdjectiveComplement(int e);
    void addPolishZe(int d);

    TExpressionDe& S;
    TExprWordsDe& Words;
};

bool CollocationMatcher::ConditionsHold(int i, const TCollocation& entry) {
    if (!S.IsValidIndex(i)) return false;
    TExprWordDe* w = Words.GetWord(i);
    if (hasTag(entry, u"{neg}") && w->Negation1 < 0) return false;
    if (hasTag(entry, u"{question}") && !S.IsQuestion()) return false;
    if (hasTag(entry, u"{pass}") && w->Voice != 3) return false;
    if (hasTag(entry, u"{pn3}") && w->PersonNumber != 3) return false;
    const bool vi = hasTag(entry, u"vi");
    if ((vi || hasTag(entry, u"vt")) && S.HasMeaningFlags64And65(i)) {
        if (vi && S.IsTransitiveVerbEntry(i)) return false;
        if (!vi && !S.IsTransitiveVerbEntry(i)) return false;
    }
    if (hasTag(entry, u"vr") && !w->HasFeature(FeatReflexiveVerb)) return false;
    if (hasTag(entry, u"{be}") && groupKind(i) != KindPredicative) return false;
    if (hasTag(entry, u"{AT}") && groupKind(i) == KindPredicative) return false;
    if (hasTag(entry, u"{Uppercase}") && !w->CapitalizedMark) return false;
    if (hasTag(entry, u"U") && !w->HasFeature(FeatConditionU)) return false;
    if (hasTag(entry, u"C") && !w->HasFeature(FeatConditionC)) return false;
    if (hasTag(entry, u"VO") && (subjectLike(i) || prepositional(i))) return false;
    if (hasTag(entry, u"VS") && !subjectLike(i)) return false;
    if (hasTag(entry, u"{whose}") && !firstWordOfGroupIs(i, u"whose"_s) &&
        !firstWordOfGroupIs(i - 1, u"whose"_s))
        return false;
    if (hasTag(entry, u"{plur}") && groupNumber(i) != 2) return false;
    if (hasTag(entry, u"{the}") && !firstWordOfGroupIs(i, u"the"_s)) return false;
    if (hasTag(entry, u"THE") && !(w->HasFeature(FeatDefiniteGroupHead) && groupNumber(i) == 1)) return false;
    if (hasTag(entry, u"Praed") && groupKind(i) != KindPredicativeNoun) return false;
    return true;
}

int CollocationMatcher::ScopeCode(int i, TCategory category, TCollocation& entry) {
    if (hasTag(entry, u"AF")) return 14;
    QStringList& parts = entry.Parts;
    const int n = int(parts.size());
    const QString t0 = n > 0 ? parts[0] : QString();
    const QString t1 = n > 1 ? parts[1] : QString();
    if (n > 0 && IsWordInTagList(t0, u"<c2><c3><c4>"_tags, false, false)) return 16;
    const bool prepositionFirst = n > 0 && isPrepositionWithoutDigits(t0);
    const bool plusSecond = n >= 3 && t1 == u"+"_s;
    TExprWordDe* w = Words.GetWord(i);
    switch (category) {
    case CatNoun:
        if (hasTag(entry, u"VS") || hasTag(entry, u"VO")) return 5;
        if (hasTag(entry, u"ZS")) return 0;
        if (hasTag(entry, u"SA")) return 10;
        if (hasTag(entry, u"Praed")) return 1;
        if (n >= 2 && isPreposition(t0) && t1 == u"X"_s) {
            if (!w->HasFeature(FeatGroupHead)) return -1;
            // Only this try's copy loses the token.
            parts.removeAt(1);
            return 9;
        }
        if (prepositionFirst || plusSecond) return 8;
        if (t0 == u"Sax"_s || t0 == u"sb's"_s) return 7;
        if (t0.startsWith(u"W:")) return 14;
        return 6;
    case CatVerb: {
        if (t0 == u"that"_s || t0 == u"A$"_s || t0 == u"inf$"_s) return 13;
        if (t0.startsWith(u"W:") || t0 == u"{dass}"_s) return 14;
        if (prepositionFirst || plusSecond) return 18;
        const bool perfect = isPerfectParticipleClass(w->WordClass);
        if (hasTag(entry, u"vi") || hasTag(entry, u"S")) {
            if (w->Voice == 3) return 4;
            if (!w->HasFeature(FeatPerfTense)) {
                if (perfect) return 17;
                if (InSet(german::PresentParticipleClasses(), w->WordClass)) return 3;
            }
            return 1;
        }
        if (w->Voice == 2 || w->Voice == 3) return 1;
        if (!perfect || w->HasFeature(FeatPerfTense)) return 2;
        return 3;
    }
    case CatAdjective:
        if (prepositionFirst || plusSecond) return 8;
        return (w->HasFeature(FeatPredicativeUse) || groupKind(i) == KindPredicative) ? 1 : 3;
    case CatPreposition: return 15;
    default: return -1;
    }
}

bool CollocationMatcher::CandidateFits(int a, int j, int s, const QString& token) {
    if (j == a || !S.IsValidIndex(j)) return false;
    const bool inAnchorGroup = S.InSameGroup(a, j);
    const TGroupKind kind = groupKind(j);
    const std::initializer_list<TWordClass> englishPossessives = {ClassEnGenitiveNoun, ClassEnGenitivePlural,
                                                                  ClassEnPossessiveDeterminer,
                                                                  ClassEnPossessivePronounOrDeterminer};
    const std::initializer_list<TWordClass> englishAdjectives = {ClassEnAdjective, ClassEnComparative,
                                                                 ClassEnSuperlative};
    const auto afterVon = [&] {
        if (!S.IsInNounGroup(j)) return false;
        return S.WordIs(S.GetGroupFirst(j) - 1, u"von"_s);
    };
    bool ok = false;
    switch (s) {
    case 0:
    case 14: ok = true; break;
    case 1: ok = kind == KindSubject || kind == KindSD; break;
    case 2:
        ok = kind == KindObject || (token == u"DC"_s && (kind == KindObject || kind == KindFirstObject)) ||
             (token == u"{gen}"_s && (kind == KindObject || kind == KindAttribute || kind == KindGC)) ||
             ((token == u"{dat}"_s || token.startsWith(u'$')) &&
              (kind == KindObject || kind == KindFirstObject || kind == KindGC));
        break;
    case 3:
        ok = inAnchorGroup ||
             (S.IsOneWordNounGroup(a) && groupKind(a) == KindPostposedAttribute && S.InSameGroup(a - 1, j));
        break;
    case 4: ok = afterVon(); break;
    case 5: ok = S.IsVerbWord(j); break;
    case 6: {
        ok = (inAnchorGroup && InSet(german::NounClasses(), Words.GetWord(j)->WordClass)) ||
             (S.WordHasFeature(j, FeatGroupHead) && (kind == KindAttribute || kind == KindGC));
        break;
    }
    // The codes 7, 10 and 11 name English classes (the possessives; the adjective, comparative and
    // superlative), as the English matcher reads them; on a German word these numbers are other classes
    // (65 the comparative in -em, 104 a first or third singular verb form, 21 and 28 noun forms).
    case 7: ok = inAnchorGroup && wordClassIn(j, englishPossessives); break;
    case 8:
    case 9:
    case 18: ok = S.WordCategoryIs(j, CatPreposition) && S.IsInPrepositionalGroup(j + 1); break;
    case 10:
        ok = (inAnchorGroup && wordClassIn(j, englishAdjectives)) ||
             (subjectLike(a) && kind == KindPredicative);
        break;
    case 11: ok = inAnchorGroup && wordClassIn(j, englishAdjectives); break;
    case 12: ok = subjectLike(a) && kind == KindPredicative; break;
    case 13: ok = j > a; break;
    case 15: ok = S.IsInPrepositionalGroup(j); break;
    case 16: ok = S.IsInNounGroup(j) && !prepositional(j) && !subjectLike(j); break;
    case 17: ok = afterVon(); break;
    default: ok = false; break;
    }
    if (ok && (s == 1 || s == 2 || s == 3 || s == 4 || s == 15)) ok = S.WordHasFeature(j, FeatGroupHead);
    return ok;
}

// "finden" + adjective: the adjective becomes a predicative complement of its own ("find it good").
void CollocationMatcher::makeAdjectiveComplement(int e) {
    TExprWordDe* w = Words.GetWord(e);
    w->Category = CatAdjective;
    if (!S.IsWordInGroup(e)) Words.AddGroup(e, GroupTypeNoun);
    TBaseExprGroup* g = Words.GetWord(e)->GetGroup();
    if (!g || !S.IsWordInGroup(e)) return;
    g->SetKind(KindPredicative);
    if (S.TargetLanguage == LanguagePolish)
        g->TextsBefore.append(u"za"_s);
    else if (S.TargetLanguage == LanguageEnglish)
        g->TextsBefore.append(u"for"_s);
    g->TargetCase = CaseAccusative;
    g->IncludeFlag(GFlagChainGender1);
    g->IncludeFlag(GFlagChainNumber1);
    g->IncludeFlag(GFlagWordPlacedBefore);
}

// Polish: ", że" before the verb of the clause the collocation opens.
void CollocationMatcher::addPolishZe(int d) {
    const int e = S.WordIs(d, u"zu"_s) ? d + 1 : d;
    if (!wordClassIn(e, {ClassDeInfinitiveBeforeModal, ClassDeDependentInfinitive, ClassDeInfinitive,
                         ClassDeInfinitiveOrParticiple, ClassDeInfinitiveWithZu}))
        return;
    TExprWordDe* w = Words.GetWord(e);
    w->AddTextBefore(u", że"_s);
    w->AddFeature(FeatPerfectiveOfPair);
    if (S.IsWordInGroup(e)) {
        TBaseExprGroup* g = w->GetGroup();
        g->AnalysisValue = 3; // the clause link the Polish transfer reads
        g->IncludeFlag(GFlagVerbChainPerson1);
    }
}

bool CollocationMatcher::Match(int a, const TCollocation& entry, int s) {
    if (s == -1 || !S.IsValidIndex(a)) return false;
    TExprWordDe* anchor = Words.GetWord(a);
    const QStringList& parts = entry.Parts;
    int d = -1;
    if (!parts.isEmpty()) {
        QString t = parts[0];
        int range = s;
        if ((t == u"D"_s || t == u"DC"_s) && s == 1)
            t = u"S"_s;
        else if (isInfinitiveToken(t))
            range = 13;
        int first = -1, last = -1;
        if (!S.GetTemplateTokenRange(a, range, first, last)) return false;
        int p = -1;
        for (int j = first; j >= 0 && j <= last && p < 0; ++j) {
            if (j != a) {
                if (CandidateFits(a, j, s, t) && S.MatchTemplateToken(j, t)) p = j;
            } else if (s == 6 && anchor->Parts && anchor->Parts->GetCount() > 0) {
                TBaseExprWords* nested = anchor->Parts.get();
                if (inCommaList(nested->WordAt(nested->GetCount() - 1)->BaseForm, t)) p = j;
            }
        }
        if (p < 0) return false;
        d = isInfinitiveToken(t) ? p : -1;
        if (parts.size() > 1) {
            const QString& second = parts[1];
            int e;
            if (t == u"sb's"_s) {
                e = p + 1;
            } else if (second.startsWith(u"W:")) {
                e = std::max(p + 1, a + 1);
            } else {
                e = S.SkipAdverbs(after(p, d), false);
                if (e == a || !S.MatchTemplateToken(e, second)) {
                    e = S.SkipAdverbs(a + 1, false);
                    if (e == p) e = S.IsInNounGroup(p) ? S.GetGroupLast(p) + 1 : p + 1;
                }
            }
            for (int k = 1; k < parts.size(); ++k) {
                const QString& u = parts[k];
                if (S.IsInNounGroup(e)) e = S.GetNounGroupHead(e);
                if (!S.MatchTemplateToken(e, u)) return false;
                if (entry.Head == u"finden"_s && u == u"A$"_s) makeAdjectiveComplement(e);
                if (u == u"inf$"_s || u == u"infzu$"_s) d = e;
                if (u != u"+"_s) e = S.SkipAdverbs(after(e, d), false);
            }
        }
    }
    if (S.TargetLanguage == LanguagePolish && entry.Condition == u"{że}"_s && d >= 0) addPolishZe(d);
    anchor->ReplaceTranslations(entry.Translation, false);
    if (anchor->HasFeature(FeatGroupHead)) S.SetGroupHead(a);
    return true;
}

} // namespace

namespace {

// A noun's collocation with its verb ("Lust_haben auf sth = fancy", "Entscheidung_treffen = make a
// decision"): the noun heads the object of a verb of that base form in its clause, its group holds only the
// noun and its article (or "kein"), and a preposition the pattern names opens a group of the same clause. The
// verb takes the whole rendering, the noun's group and the preposition fall silent, and "kein" becomes the
// verb's negation. True when the entry was applied.
bool applyNounCollocation(TExpressionDe& s, int n, const TCollocation& entry) {
    const QStringList& parts = entry.Parts;
    if (parts.isEmpty() || isPrepositionWithoutDigits(parts[0]) || parts[0].endsWith(u'$') ||
        parts[0] == u"sb"_s || parts[0] == u"sth"_s || entry.Translation.isEmpty() ||
        entry.Translation.contains(u"sb"_s) || entry.Translation.contains(u"sth"_s))
        return false;
    TExprWordsDe* words = s.GetWords();
    if (!s.IsInNounGroup(n) || s.GetNounGroupHead(n) != n || !s.GroupKindIs(n, KindObject)) return false;
    const int g0 = s.GetGroupFirst(n), g1 = s.GetGroupLast(n);
    bool negated = false;
    for (int k = g0; k <= g1; ++k) {
        if (k == n) continue;
        if (s.WordInList(k, u"<kein><keine><keinen><keinem><keiner>"_tags, true))
            negated = true;
        else if (!s.WordInList(k, u"<ein><eine><einen><einem><einer><der><die><das><den><dem><des>"_tags,
                               true))
            return false;
    }
    int first = -1, last = -1;
    s.GetClauseBounds(n, first, last);
    if (first < 0) return false;
    int verb = -1;
    // The verb of its own base form, or read with the noun as the lexicon's phrase ("Angst haben").
    const QString phrase = entry.Head + u' ' + parts[0];
    for (int k = first; k <= last && verb < 0; ++k) {
        const QString base = StripTrailingDigits(words->GetWord(k)->BaseForm);
        if (s.WordCategoryIs(k, CatVerb) && (base == parts[0] || base == phrase)) verb = k;
    }
    if (verb < 0 || s.WordHasFeature(verb, FeatTranslationSetByRule)) return false;
    int preposition = -1;
    // The lexicon's phrase of the noun and its preposition read as one word ("Lust auf") holds the
    // preposition.
    const QString& text = words->GetWord(n)->Text;
    const bool ownPreposition = parts.size() > 1 && text.contains(u' ') &&
                                text.section(u' ', -1).compare(parts[1], Qt::CaseInsensitive) == 0;
    if (text.startsWith(u"kein"_s, Qt::CaseInsensitive)) negated = true;
    if (ownPreposition) {
        if (!s.IsInNounGroup(n + 1)) return false;
    } else if (parts.size() > 1 && isPreposition(parts[1])) {
        for (int k = first; k <= last && preposition < 0; ++k)
            if (k != n &&
                StripTrailingDigits(words->GetWord(k)->Text).compare(parts[1], Qt::CaseInsensitive) == 0 &&
                s.WordCategoryIs(k, CatPreposition) && s.IsInPrepositionalGroup(k + 1))
                preposition = k;
        if (preposition < 0) return false;
    } else if (parts.size() > 1) {
        return false;
    }
    TExprWordDe* v = words->GetWord(verb);
    const QString rendering = entry.Translation.contains(u'*')     ? entry.Translation
                              : preposition >= 0 || ownPreposition ? entry.Translation + u" *6"_s
                                                                   : entry.Translation + u" *7"_s;
    v->ReplaceTranslations(rendering, false);
    v->AddFeature(FeatTranslationSetByRule);
    for (int k = g0; k <= g1; ++k)
        words->GetWord(k)->ProducesOutput = 0;
    if (preposition >= 0) words->GetWord(preposition)->ProducesOutput = 0;
    if (negated) {
        v->Negation1 = german::NegatedByNicht;
        v->Negation2 = -1;
    }
    return true;
}

} // namespace

void TExpressionDe::ApplyCollocations() {
    if (!Subset || !Subset->Collocations) return;
    CollocationMatcher matcher(*this);
    TExprWordsDe* words = GetWords();
    // Most words have no lines: the dictionary's headwords turn them away before its lock and table.
    const std::shared_ptr<const TTextSet> headwords = Subset->Collocations->Headwords();
    const auto findRecords = [&](const QString& word, std::vector<TCollocation>& records) {
        if (headwords && TTransCollocationsDictionary::HasNoLines(*headwords, word)) return false;
        return Subset->Collocations->FindRecords(word, records);
    };
    for (int i = 0; IsValidIndex(i); ++i) {
        TExprWordDe* w = words->GetWord(i);
        if (w->HasFeature(FeatPerfOper) || w->HasFeature(FeatRenderingFixedByRule) ||
            w->HasFeature(FeatTranslationSetByRule))
            continue;
        // The run's own copies: the dictionary's list is refilled by the next lookup, and a try may drop
        // a token of its entry.
        std::vector<TCollocation> entries;
        if (!findRecords(w->BaseForm, entries) && !findRecords(w->Text, entries) &&
            !(w->Category == CatNoun && w->Text.contains(u' ') &&
              (findRecords(w->Text.section(u' ', 0, 0), entries) ||
               findRecords(w->Text.section(u' ', 1, 1), entries))))
            continue;
        for (const TCollocation& stored : entries) {
            const std::optional<TCategory> markedCategory = markCategory(stored.Abbreviation);
            if (!markedCategory) continue;
            const TCategory category = *markedCategory;
            // A noun's entry with its verb as the pattern's first word.
            if (w->Category == CatNoun && category == CatVerb && stored.Abbreviation.isEmpty()) {
                if (applyNounCollocation(*this, i, stored)) break;
                continue;
            }
            if (!matcher.ConditionsHold(i, stored)) continue;
            if (w->Category != category &&
                !(category == CatAdjective && w->HasFeature(FeatNationalityAsPersonNoun)))
                continue;
            TCollocation entry;
            entry.Assign(stored);
            const int scope = matcher.ScopeCode(i, category, entry);
            if (matcher.Match(i, entry, scope)) break;
        }
    }
}

} // namespace wf
