// Small tests, clause searches, walks and reading changes that many German passes share.

#include "engine/german/expression.h"

#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/sets.h"
#include "foundation/text/text_lists.h"

#include <vector>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

bool endsWithAny(const QString& code, QStringView letters) {
    return !code.isEmpty() && letters.contains(code.back());
}

} // namespace

// ---- word tests ----

QString TExpressionDe::WithoutSenseNumber(QString text) {
    // Read through const access: a text without a number is handed back as it came, without a copy.
    qsizetype n = text.size();
    // Digits go only from the end: "um2" becomes "um", and a text of digits alone becomes empty.
    while (n > 0 && text.at(n - 1).isDigit())
        --n;
    if (n < text.size()) text.truncate(n);
    return text;
}

bool TExpressionDe::IsAndOrComma(int i) {
    return WordInList(i, german::AndOrComma());
}

bool TExpressionDe::IsOrdinalDe(int i) {
    if (!IsValidIndex(i)) return false;
    TExprWordDe* word = GetWords()->GetWord(i);
    return word->HasFeature(FeatOrdinal) || word->Meanings.FindGrammarCode(word->Category) == u"75"_s;
}

// notPerfect limits only the past participle test; a present participle passes whatever it says.
// With both participle switches off the answer is false.
bool TExpressionDe::IsVerbFormClass(int i, bool presentParticiple, bool notPerfect, bool pastParticiple) {
    if (!IsValidIndex(i)) return false;
    if (presentParticiple && WordClassInSet(i, german::PresentParticipleClasses())) return true;
    return pastParticiple && WordClassInSet(i, german::PastParticipleClasses()) &&
           (!notPerfect || !WordHasFeature(i, FeatPerfTense));
}

bool TExpressionDe::VerbCodeInSet(int i, const TWordClassSet& codes) {
    if (!IsValidIndex(i)) return false;
    TExprWordDe* word = GetWords()->GetWord(i);
    // The verb form of the whole group comes before the word's own: 0 means that the group has
    // none, and then FormCode decides.
    const int groupCode = word->GetGroup()->VerbForm;
    return InSet(codes, groupCode != 0 ? groupCode : word->FormCode);
}

bool TExpressionDe::ClauseStartHasFeature(int i, bool relative, bool subordinate) {
    if (!IsValidIndex(i)) return false;
    int j = i;
    // The walk stops at word 0 even if that word lacks the feature, so without a marked start the
    // first word of the sentence is judged.
    while (j >= 1 && !WordHasFeature(j, FeatClauseStart))
        --j;
    return (relative && WordHasFeature(j, FeatRelativeClauseStart)) ||
           (subordinate && WordHasFeature(j, FeatClauseCoordination2));
}

bool TExpressionDe::HasMeaningFlags64And65(int i) {
    if (!IsValidIndex(i)) return false;
    const TMeanings& meanings = GetWords()->GetWord(i)->Meanings;
    const FeatureSet transitive = CodeSetOf({MeaningFlagTransitive});
    const FeatureSet intransitive = CodeSetOf({MeaningFlagIntransitive});
    bool a = false, b = false;
    for (int m = 0; m < meanings.GetCount(); ++m) {
        const TMeaning& meaning = const_cast<TMeanings&>(meanings).GetItem(m);
        // The two flags may come from different readings, one only transitive and one only
        // intransitive. A word without readings gives false.
        a = a || meaning.HasAllFlags(transitive);
        b = b || meaning.HasAllFlags(intransitive);
    }
    return a && b;
}

namespace {

// The first code and marker of the word's first verb reading (user readings skipped); false when none.
bool firstVerbSubentry(TExprWordDe& word, QString& code, QString& marker) {
    const int m = word.FindMeaningOfCategory(CatVerb, true);
    if (m < 0) return false;
    const TTransDictionarySubentry* sub = std::as_const(word.Meanings.GetItem(m).Entry.Subentries).Items(0);
    if (!sub) return false;
    code = sub->Code;
    marker = sub->Label;
    return true;
}

} // namespace

bool TExpressionDe::VerbCodeEndsInSO(int i) {
    QString code, marker;
    if (!IsValidIndex(i) || !firstVerbSubentry(*GetWords()->GetWord(i), code, marker)) return false;
    return endsWithAny(code, u"so") || marker == u"*s"_s || marker == u"*o"_s;
}

bool TExpressionDe::IsTransitiveVerbEntry(int i) {
    QString code, marker;
    if (!IsValidIndex(i) || !firstVerbSubentry(*GetWords()->GetWord(i), code, marker)) return false;
    return endsWithAny(code, u"t") || marker == u"*t"_s;
}

bool TExpressionDe::IsClauseVerbNegated(int i) {
    if (!IsValidIndex(i)) return false;
    int first = -1, last = -1;
    GetClauseBounds(i, first, last);
    const int verb = FindMainVerbOfClause(i, first, last);
    return IsValidIndex(verb) && GetWords()->GetWord(verb)->Negation1 > 0;
}

bool TExpressionDe::InInfinitiveClause(int i) {
    int p = -1, q = -1;
    // p and q are set together or not at all, so p alone tells. The opener and the closing
    // infinitive themselves count as inside.
    GetInfinitiveClause(i, p, q);
    return p >= 0;
}

// ---- searches ----

int TExpressionDe::FindClassWithFeatures(int i, const TWordClassSet& classes, const FeatureSet& features) {
    if (!IsValidIndex(i)) return -1;
    int first = -1, last = -1;
    GetClauseBounds(i, first, last);
    // The whole clause is searched, so the hit can stand before i or be i itself.
    for (int j = first; j <= last; ++j)
        if (WordClassInSet(j, classes) && WordHasAllFeatures(j, features)) return j;
    return -1;
}

int TExpressionDe::FindNextClassInClause(int i, const TWordClassSet& classes) {
    if (!IsValidIndex(i)) return -1;
    const int last = GetClauseLast(i);
    for (int j = i + 1; j <= last; ++j)
        if (WordClassInSet(j, classes)) return j;
    return -1;
}

int TExpressionDe::FindPassiveParticiple(int i, const TWordClassSet& classes) {
    // Word i must have voice 1 and its partner voice 2 or 3. The clause is read from its first
    // word because a German participle can stand before its auxiliary, as in "gebaut wird".
    if (!VoiceIs(i, 1)) return -1;
    int first = -1, last = -1;
    GetClauseBounds(i, first, last);
    for (int j = first; j <= last; ++j)
        if (WordClassInSet(j, classes) && (VoiceIs(j, 2) || VoiceIs(j, 3))) return j;
    return -1;
}

// A word already in a noun group gives the start of that group. If the walk leaves the sentence,
// the invalid index it reached is returned, so callers must check the result.
int TExpressionDe::FindNounGroupStart(int i, bool backward) {
    while (IsValidIndex(i) && !IsInNounGroup(i))
        i += backward ? -1 : 1;
    return IsValidIndex(i) ? GetGroupFirst(i) : i;
}

void TExpressionDe::GetInfinitiveClause(int i, int& p, int& q) {
    p = q = -1;
    if (!IsValidIndex(i)) return;
    int c0 = -1, c1 = -1;
    GetClauseBounds(i, c0, c1);
    const TWordClassSet& infinitives = german::ZuInfinitiveClasses();
    // An infinitive at i is itself the right end, so the search for the opener begins one word
    // earlier. With the opener at 3 and the infinitive at 7, i = 5 searches left from 5 and right
    // from 6, while i = 7 searches left from 6 with b fixed at 7; both give p = 3 and q = 7.
    int a = WordClassInSet(i, infinitives) ? i - 1 : i;
    int b = WordClassInSet(i, infinitives) ? i : i + 1;
    bool found = false;
    for (; a >= c0; --a) {
        // An infinitive met on the way left closes an earlier construction, so word i lies outside
        // that one.
        if (WordClassInSet(a, infinitives)) return;
        if (WordInList(a, german::InfinitiveOpeners())) {
            found = true;
            break;
        }
    }
    if (!found) return;
    // A second opener before the infinitive leaves the first without its end, and p and q stay -1.
    for (; b <= c1 && !WordClassInSet(b, infinitives); ++b)
        if (WordInList(b, german::InfinitiveOpeners())) return;
    if (a >= c0 && b <= c1 && a < b) {
        p = a;
        q = b;
    }
}

// Makes three attempts in fixed order. An attempt that finds its opening but no fitting end falls
// through to the next one.
int TExpressionDe::FindMainVerbOfClause(int w, int first, int last) {
    if (!IsValidIndex(w)) return -1;
    // 1. A verb group split around w by flags 18 and 19.
    int opener = -1;
    // The nearest flag to the left decides. If the later part of a chain comes first, that chain
    // has closed and w is not between its parts.
    for (int j = w; j >= first; --j) {
        if (GroupHasFlag(j, GFlagChainContinuesLater)) {
            opener = j;
            break;
        }
        if (GroupHasFlag(j, GFlagChainContinuesEarlier)) break;
    }
    if (opener >= 0)
        for (int j = w; j <= last; ++j) {
            // The opener of a different group ends the search, while further words of the same
            // group are passed over.
            if (GroupHasFlag(j, GFlagChainContinuesLater) && !InSameGroup(j, opener)) break;
            if (GroupHasFlag(j, GFlagChainContinuesEarlier) && WordClassInSet(j, german::ChainEndClasses()))
                return j;
        }
    // 2. An um/ohne/statt construction around w.
    const TWordClassSet& infinitives = german::ZuInfinitiveClasses();
    bool opened = false;
    for (int j = w; j >= first; --j) {
        if (WordInList(j, german::InfinitiveOpeners())) {
            opened = true;
            break;
        }
        if (j != w && WordClassInSet(j, infinitives)) break;
    }
    if (opened)
        for (int j = w; j <= last; ++j) {
            if (WordClassInSet(j, infinitives)) return j;
            if (j != w && WordInList(j, german::InfinitiveOpeners())) break;
        }
    // 3. The clause's finite verb, modal complements followed.
    return FindClauseVerbComplement(w, german::FiniteVerbClasses(), first, true);
}

// Steps left from a's group to the word before it, and once more if that word is itself in a
// prepositional or genitive group. In "der Preis des Hauses in der Stadt", counted from 0, a = 6
// first gives "Hauses" at 3; its genitive leads on to "Preis" at 1. That is the result if b is at
// most 1; with b = 2 it stays "Hauses".
int TExpressionDe::FindGoverningNoun(int a, int b) {
    if (!IsInNounGroup(a)) return -1;
    // The word before a's group, past a preposition.
    const auto before = [this](int i) {
        int r = GetGroupFirst(i) - 1;
        if (WordCategoryIs(r, CatPreposition)) --r;
        return r;
    };
    int r = before(a);
    if (IsInPrepositionalGroup(r) || (IsInNounGroup(r) && NounGroupCaseMatches(r, u"2"_s, true, false))) {
        const int further = before(r);
        if (WordCategoryIs(further, CatNoun) && further >= b) r = further;
    }
    return WordCategoryIs(r, CatNoun) && r >= b ? r : -1;
}

// ---- walks ----

int TExpressionDe::SkipPrepositionalGroups(int i, bool backward) {
    // The group's first word comes after its preposition, so going back takes two steps from it.
    // With "in der Stadt" at words 4 to 6, backward from 6 gives 3 and forward gives 7.
    while (IsValidIndex(i) && IsInPrepositionalGroup(i))
        i = backward ? GetGroupFirst(i) - 2 : GetGroupLast(i) + 1;
    return i;
}

int TExpressionDe::SkipAdverbialPhrases(int i, bool backward) {
    // The rounds are capped by the length of the sentence, so the loop ends even if a step leaves
    // i in place.
    for (int guard = 0; guard <= GetWords()->GetCount() + 1; ++guard) {
        const bool adverbial = WordCategoryIs(i, CatAdverb) || WordHasFeature(i, FeatGermanAdverbialUse);
        // Going forward, i stands on the preposition and the group begins at i + 1; going back, i
        // is already inside the group.
        const bool phrase = backward ? IsInPrepositionalGroup(i) : IsInPrepositionalGroup(i + 1);
        if (!IsValidIndex(i) || (!adverbial && !phrase)) return i;
        if (adverbial)
            i = SkipAdverbs(i, backward);
        else if (backward)
            i = SkipPrepositionalGroups(i, true);
        else
            i = SkipPrepositionalGroups(i + 1, false);
    }
    return i;
}

// ---- reading changes ----

void TExpressionDe::SetWordText(int i, const QString& text) {
    if (IsValidIndex(i)) GetWords()->GetWord(i)->SetText(text);
}

bool TExpressionDe::ChooseMeaningOfClass(int i, TWordClass wordClass) {
    return ChooseMeaningOfClassSet(i, WordClassSetOf({wordClass}));
}

bool TExpressionDe::ChooseMeaningOfClassSet(int i, const TWordClassSet& classes) {
    if (!IsValidIndex(i)) return false;
    TExprWordDe* word = GetWords()->GetWord(i);
    TMeanings& meanings = word->Meanings;
    // The readings as they stand at the start; the moves do not change whom we visit next.
    std::vector<const TMeaning*> visit;
    // Pointers are kept because positions shift with the moves; this relies on Move leaving the
    // readings at their addresses.
    for (int m = 0; m < meanings.GetCount(); ++m)
        visit.push_back(&meanings.GetItem(m));
    bool any = false;
    for (const TMeaning* meaning : visit) {
        if (!InSet(classes, meaning->WordClass)) continue;
        int at = 0;
        while (at < meanings.GetCount() && &meanings.GetItem(at) != meaning)
            ++at;
        // Hits go to the front in turn, so the last one wins. For readings A, B, C with A and C
        // fitting, A stays first, then C passes it, giving C, A, B, and the word takes its base
        // form and class from C.
        if (at > 0 && at < meanings.GetCount()) meanings.Move(at, 0);
        const TMeaning& front = meanings.GetItem(0);
        word->BaseForm = front.BaseForm;
        word->SetWordClass(front.WordClass);
        any = true;
    }
    return any;
}

bool TExpressionDe::ReplaceReadingByEntry(int i, const QString& text) {
    if (!IsValidIndex(i) || !Subset) return false;
    TExprWordDe* word = GetWords()->GetWord(i);
    // The entry first: a text neither dictionary has changes nothing.
    const TTransDictionaryEntry* entry = nullptr;
    int kind = DictKindNone, index = -1;
    // The order is a priority: the main dictionary is asked only when the other is absent, lacks
    // the text or yields no parsed entry.
    for (auto [dictionary, k] : {std::pair{Subset->SpDictionary.get(), DictKindSp},
                                 std::pair{Subset->MainDictionary.get(), DictKindMain}}) {
        if (!dictionary) continue;
        TDictFindOptions request;
        InitFindOptions(text, false, request);
        if (!dictionary->Find(request)) continue;
        entry = word->ParsedEntry(dictionary, request.Index);
        if (!entry) continue;
        kind = k;
        index = request.Index;
        break;
    }
    if (!entry) return false;
    TMeanings& meanings = word->Meanings;
    // The loop below fills a reading that is already there, so a word without one first gets a
    // blank one.
    if (meanings.GetCount() == 0) meanings.Add();
    bool replaced = false;
    for (int m = 0; m < meanings.GetCount(); ++m) {
        TMeaning& meaning = meanings.GetItem(m);
        if (meaning.DictionaryKind == DictKindUser) continue;
        if (replaced) {
            // The first reading that is not the user's has taken the entry, and later ones go.
            // Deleting moves the next reading into slot m, so the decrement makes the loop visit
            // that slot again.
            meanings.Delete(m--);
            continue;
        }
        meaning.EntryIndex = index;
        meaning.DictionaryKind = kind;
        meaning.Entry.Assign(*entry);
        meaning.Entry.Headword = entry->Headword;
        meaning.Entry.DeleteHiddenMeanings();
        meaning.Entry.DeleteMarkedMeanings();
        meaning.BaseForm = text;
        replaced = true;
    }
    word->BaseForm = text;
    word->MarkVerbMeanings();
    return replaced;
}

} // namespace wf
