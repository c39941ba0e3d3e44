// English noun groups: provisional classes, the group automaton, the growing, trimming and widening of
// each group, the classes inside it, its number, gender and head.

#include "engine/english/groups/noun_groups.h"

#include "engine/english/analysis.h"
#include "engine/english/common/target_codes.h"
#include "engine/english/tokens/homographs.h"
#include "engine/english/word_lists.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <QVarLengthArray>
#include <QtGlobal>

namespace wf {

using namespace Qt::StringLiterals;

namespace english {

// The transition function of the group automaton: the state after reading a word of this class.
// GroupStateLast takes the word and closes the group, while GroupStateEnd closes it before the
// word. Only the classes that can be noun or modifier, and the -ing form, look at the old state.
int NounGroupState(TWordClass wordClass, int state) {
    switch (EnClassOf(wordClass)) {
    case ClassEnNounSingular:
    case ClassEnUnknown: return GroupStateNoun;
    case ClassEnNounOrAdjective:
    case ClassEnNounOrModifier:
    case ClassEnNounAdjectiveOrModifier:
    case ClassEnNounOrPastParticiple:
    case ClassEnIngForm:
        // After a noun such a word keeps the noun state, plural or not. After anything else it
        // counts as a modifier still waiting for its noun.
        return (state == GroupStateNoun || state == GroupStatePluralNoun) ? state : GroupStateModifier;
    // Unlike the classes above, an -ed form goes back to the modifier state even after a noun.
    case ClassEnEdForm: return GroupStateModifier;
    case ClassEnNounPlural:
    case ClassEnCollectiveNoun:
    case ClassEnPluralNominal: return GroupStatePluralNoun;
    case ClassEnAdjective:
    case ClassEnModifier:
    case ClassEnAdjectiveOrModifier:
    case ClassEnComparative:
    case ClassEnSuperlative:
    case ClassEnPastParticiple:
    case ClassEnNumeral:
    case ClassEnPossessiveDeterminer:
    case ClassEnPossessivePronounOrDeterminer:
    case ClassEnDefiniteArticle:
    case ClassEnIndefiniteArticle:
    case ClassEnArticleEquivalentDeterminer: return GroupStateOpen;
    case ClassEnNeuterNominal:
    case ClassEnPluralNominalGenitive:
    case ClassEnGenitiveNoun:
    case ClassEnGenitivePlural: return GroupStateName;
    case ClassEnPronounOrNumeral:
    case ClassEnAdjectivalPronoun:
    case ClassEnSingularPronounOrDeterminer:
    case ClassEnQuantityPronounOrDeterminer:
    case ClassEnPronounOrDeterminer:
    case ClassEnProperAdjective: return GroupStateDeterminer;
    case ClassEnPronoun:
    case ClassEnFirstPronoun:
    case ClassEnSubjectOrObjectPronoun:
    case ClassEnObjectPronoun:
    case ClassEnGroupClosingAdjectivalPronoun:
    case ClassEnStandalonePronoun:
    case ClassEnGroupClosingPronoun:
    case ClassEnGroupClosingPronounOrDeterminer:
    case ClassEnLastGroupClosingPronoun:
    case ClassEnLastDeterminer: return GroupStateLast;
    default: break;
    }
    // Covers the classes of this range that have no case above. A class listed in the switch has
    // already returned, so its own answer wins over the range.
    if (wordClass >= ClassEnFirstPronounOrDeterminer && wordClass <= ClassEnArticleLikeDeterminer)
        return GroupStateDeterminer;
    return GroupStateEnd;
}

// Drops the verb or adverb half of an ambiguous class, so the automaton sees only the nominal
// reading: noun, verb or adjective becomes noun or adjective. ClassNoOutput here means that the
// class needs no change.
TWordClass ProvisionalClassOf(TWordClass wordClass) {
    switch (EnClassOf(wordClass)) {
    case ClassEnNounOrVerb:
    case ClassEnNounOrPastForm: return ClassEnNounSingular;
    case ClassEnNounVerbOrAdjective: return ClassEnNounOrAdjective;
    case ClassEnNounModifierOrVerb: return ClassEnNounOrModifier;
    case ClassEnNounVerbAdjectiveOrModifier: return ClassEnNounAdjectiveOrModifier;
    case ClassEnPluralNounOrThirdPerson: return ClassEnNounPlural;
    case ClassEnAdjectiveOrVerb:
    case ClassEnAdjectiveOrAdverb: return ClassEnAdjective;
    case ClassEnModifierOrVerb: return ClassEnModifier;
    case ClassEnAdjectiveModifierOrVerb: return ClassEnAdjectiveOrModifier;
    default: return ClassNoOutput;
    }
}

// Gives ambiguous words a nominal class while groups are built. The real class is parked in
// AltWordClass and ProvisionalMark says so. RestoreProvisionalClasses must follow, or the words
// keep the narrowed class.
void SetProvisionalClasses(TExpressionEn& s) {
    TBaseExprWords* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordEn* w = s.EnglishWord(i);
        if (!w) continue;
        const TWordClass provisional = ProvisionalClassOf(w->WordClass);
        if (provisional == ClassNoOutput) continue;
        const TCategory primary = w->GetPrimaryCategory();
        // A word whose primary reading is a verb or adverb keeps its ambiguous class.
        if (primary != CatNoun && primary != CatAdjective) continue;
        w->ProvisionalMark = 1;
        // Saved before the class is replaced. The restoring step has no other source for it.
        w->AltWordClass = w->WordClass;
        w->SetWordClass(provisional);
    }
    // A loop of its own, because the one above skips words: GroupingClass has to be recorded for
    // unchanged words as well, after the replacement.
    for (int i = 0; i < words->GetCount(); ++i)
        if (TExprWordEn* w = s.EnglishWord(i)) w->GroupingClass = w->WordClass;
}

// Puts AltWordClass back on marked words. The steps in between may have narrowed that value
// (makeNoun, makeAdjective), so the restored class can differ from the first one. Clearing the
// mark makes a second call harmless.
void RestoreProvisionalClasses(TExpressionEn& s) {
    TBaseExprWords* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        TExprWordEn* w = s.EnglishWord(i);
        if (!w || !w->ProvisionalMark) continue;
        w->SetWordClass(w->AltWordClass);
        w->ProvisionalMark = 0;
    }
}

} // namespace english

using namespace english;

namespace {

const TWordClassSet ProperNameClasses = WordClassSetOf(
    {ClassEnNeuterNominal, ClassEnPluralNominalGenitive, ClassEnGenitiveNoun, ClassEnGenitivePlural});
const TWordClassSet NounGroupsNounClasses =
    WordClassSetOf({ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun, ClassEnPluralNominal});
const TWordClassSet NounLikeClasses =
    WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounSingular},
                          {ClassEnNounPlural, ClassEnCollectiveNoun},
                          {ClassEnIngForm, ClassEnIngForm},
                          {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                          {ClassEnGenitiveNoun, ClassEnGenitivePlural}});
// What lets a group go on after a determiner or a modifier. -ed forms are left out because
// checkState accepts them only under extra conditions.
const TWordClassSet GroupContinuing = WordClassSetOf(
    {ClassEnNounSingular, ClassEnNounOrAdjective, ClassEnNounOrModifier, ClassEnNounAdjectiveOrModifier,
     ClassEnNounOrPastParticiple, ClassEnNounPlural, ClassEnCollectiveNoun, ClassEnAdjective, ClassEnIngForm,
     ClassEnPastParticiple, ClassEnPluralNominal, ClassEnGenitiveNoun, ClassEnGenitivePlural});
const TWordClassSet ArticleLike =
    WordClassSetOf({ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer, ClassEnDefiniteArticle,
                    ClassEnIndefiniteArticle});
// What may follow a predeterminer so that both words open the group together, as "the" does in
// "all the".
const TWordClassSet AfterQuantifier =
    WordClassSetOf({ClassEnNumeral, ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer,
                    ClassEnSingularPronounOrDeterminer, ClassEnQuantityPronounOrDeterminer,
                    ClassEnDeterminingPronoun, ClassEnDefiniteArticle, ClassEnIndefiniteArticle});
const TWordClassSet DeterminerForOther = WordClassSetOf(
    {ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer, ClassEnSingularPronounOrDeterminer,
     ClassEnQuantityPronounOrDeterminer, ClassEnDeterminingPronoun});
// Words of these classes end a group when they come after its first word, except after "a lot of"
// and in the cases decideState tests earlier.
const TWordClassSet ClosedInsideGroup =
    WordClassSetOfRanges({{ClassEnPronounOrNumeral, ClassEnPronoun},
                          {ClassEnFirstPronoun, ClassEnQuantityPronounOrDeterminer},
                          {ClassEnGroupClosingPronoun, ClassEnArticleLikeDeterminer},
                          {ClassEnLastDeterminer, ClassEnLastDeterminer}});
// A word of these classes at the start of a group is the whole group, unless decideState has
// already moved the cursor on to a second word.
const TWordClassSet ClosingAtFirst =
    WordClassSetOf({ClassEnPronoun, ClassEnFirstPronoun, ClassEnSubjectOrObjectPronoun, ClassEnObjectPronoun,
                    ClassEnGroupClosingAdjectivalPronoun, ClassEnStandalonePronoun,
                    ClassEnGroupClosingPronoun, ClassEnLastGroupClosingPronoun, ClassEnLastDeterminer});
const TWordClassSet CoordinatedAdjective =
    WordClassSetOf({ClassEnNounOrAdjective, ClassEnAdjective, ClassEnComparative, ClassEnSuperlative,
                    ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple});
// Words that are a pronoun or a determiner depending on place. SetWordClassesInGroup decides by
// whether the word is the last of its group.
const TWordClassSet PronounOrDeterminerClasses =
    WordClassSetOfRanges({{ClassEnPronounOrNumeral, ClassEnPronounOrNumeral},
                          {ClassEnPossessivePronounOrDeterminer, ClassEnAdjectivalPronoun},
                          {ClassEnSingularPronounOrDeterminer, ClassEnQuantityPronounOrDeterminer},
                          {ClassEnGroupClosingPronounOrDeterminer, ClassEnGroupClosingPronounOrDeterminer},
                          {ClassEnPronounOrDeterminer, ClassEnPronounOrDeterminer},
                          {ClassEnFirstPronounOrDeterminer, ClassEnLastPronounOrDeterminer},
                          {ClassEnProperAdjective, ClassEnProperAdjective}});
const TWordClassSet WalkStopClasses =
    WordClassSetOf({ClassEnPronoun, ClassEnFirstPronoun, ClassEnSubjectOrObjectPronoun, ClassEnObjectPronoun,
                    ClassEnGroupClosingAdjectivalPronoun, ClassEnStandalonePronoun, ClassEnDeterminingPronoun,
                    ClassEnGroupClosingPronoun, ClassEnLastGroupClosingPronoun, ClassEnLastDeterminer});
// A group that opens with one of these is not widened over the adverbs before it.
const TWordClassSet NamedLeadClasses =
    WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounSingular},
                          {ClassEnNounPlural, ClassEnCollectiveNoun},
                          {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                          {ClassEnGenitiveNoun, ClassEnGenitivePlural},
                          {ClassEnFirstPronoun, ClassEnLastDeterminer}});
// A group that opens with one of these does not set off the widening for a "that" before it.
const TWordClassSet BeforeThatKept =
    WordClassSetOfRanges({{ClassEnNounPlural, ClassEnNounPlural},
                          {ClassEnPluralNounOrThirdPerson, ClassEnPluralNounOrThirdPerson},
                          {ClassEnFirstPronoun, ClassEnArticleEquivalentDeterminer},
                          {ClassEnLastDeterminer, ClassEnLastDeterminer}});
const TWordClassSet NominalOrModifierClasses =
    WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounOrModifier},
                          {ClassEnNounPlural, ClassEnCollectiveNoun},
                          {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                          {ClassEnGenitiveNoun, ClassEnGenitivePlural}});
const TWordClassSet NominalClasses =
    WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounSingular},
                          {ClassEnNounPlural, ClassEnCollectiveNoun},
                          {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                          {ClassEnGenitiveNoun, ClassEnGenitivePlural}});

// The set of the listed classes, made once for the program: the rules below ask their small sets where
// they use them.
template <TEnClass... Classes>
const TWordClassSet ClassesOf = WordClassSetOf({Classes...});

// A group neither opens at one of these words nor takes one as the next word read, even if its
// class would also allow a noun ("will", "can", "need").
const TTagList GroupAuxiliaries{
    u"<am><is><are><was><were><been><have><has><had><do><does><did><will><would><shall><should><can><cannot>"
    u"<could><may><might><used to><dare><must><must2><ought><need><canst><couldest><couldst><darest><darst>"
    u"<didst><doest><dost><doth><hadst><mayest><mayst><mightest><mightst><oughtest><oughtst><shalt><"
    u"shouldest>"
    u"<shouldst><wast><wert><willt><wouldest><wouldst>"};
// Words that often stand as adverbs of place or time. They open a group only as a proper name or
// as a compass word in the right surroundings. Inside a group they become a noun at the end and an
// adjective elsewhere.
const TTagList AdverbialNouns{u"<back><home><wrong><weekly><underground><right><monthly><deep>"
                              u"<north><east><west><south><inland><North><East><West><South><Inland><north-"
                              u"east><south-east><north-west>"
                              u"<south-west><northeast><southeast><northwest><southwest><North-East><South-"
                              u"East><North-West><South-West>"
                              u"<Northeast><Southeast><Northwest><Southwest><round><outside>"};
const TTagList Conjunctions{u"<and><or><,><&>"};
const TTagList ConjunctionsNoComma{u"<and><or><&>"};
const TTagList Dashes{u"<-><\u0097><\u2014>"};
const TTagList TwoWordOpeners{
    u"<the whole><a whole><such a><such an><some other><any other><several other><these other><many other>"
    u"<no other><no2 other><other such><another such><all such><all other>"};
const TTagList TitlesEndingGroup{u"<Dr><Dr.><dr><dr.><Mr.><Mr><St><St.><Sir><Rep.><Dr><Dr.><dr><dr.><Mrs.>"
                                 u"<Mrs><Ms.><Ms><Miss>"};
// Words that keep a group open after a noun even when their primary category is not noun.
const TTagList NounModifiersKept{u"<complex><resident><official><editorial><chief><manual><correspondent>"
                                 u"<terminal><smuggling><financing><fugitive>"};
// The first words of TwoWordOpeners (each of its items is two words).
const TTagList TwoWordOpenerFirsts{
    u"<the><a><such><some><any><several><these><many><no><no2><other><another><all>"};

// Whether the two texts, joined by a blank, may be an item of TwoWordOpeners: only when the first is the
// first word of an item, or when a bracket in either lets the joined text match across items (the list
// answers as its text would).
bool mayJoinToTwoWordOpener(const QString& first, const QString& second) {
    const auto bracket = [](const QString& text) {
        return textmatch::hasChar(text, u'<') || textmatch::hasChar(text, u'>');
    };
    return IsWordInTagList(first, TwoWordOpenerFirsts, false, false) || bracket(first) || bracket(second);
}

// Whether the two texts joined by a blank are an item of TwoWordOpeners; the joined text is put together
// on the stack.
bool isTwoWordOpener(const QString& first, const QString& second) {
    // A cheap test on the first word comes first, so most pairs are rejected before any text is
    // joined.
    if (!mayJoinToTwoWordOpener(first, second)) return false;
    // Up to 64 characters stay on the stack, and a longer text moves to the heap by itself. The
    // view passed below is valid only while this array lives.
    QVarLengthArray<QChar, 64> joined;
    joined.append(first.constData(), first.size());
    joined.append(u' ');
    joined.append(second.constData(), second.size());
    return IsWordInTagList(QStringView(joined.constData(), joined.size()), TwoWordOpeners, false, false);
}

const TTagList NounGroupsQuestionOpeners{u"<what><which><whose><how much><how many>"};
const TTagList AdverbWalkStops{u"<how><when><where><why><how far><how long><neither>"};
const TTagList PluralWalkWords{u"<ones><them><us><these><those><many><others>"};
// Quantifiers that, alone in their group before "of", agree with the group after it. FinishGroups
// applies this.
const TTagList QuantifiersBeforeOf{u"<some><any><none><many><too many><much><too much><a little><a lot>"
                                   u"<little><lot><lots><all><all2><these><those><each>"};
// Nouns even when they stand alone in a group, where setLastWordClass would otherwise fall back to
// the adjective.
const TTagList NounAlways{u"<plane><state><slave><gold><chief>"};

} // namespace

// ---- helpers ----

bool TNounGroupBuilder::dropGroup(TBaseExprGroup* group) {
    TBaseExprWords* words = s.GetWords();
    words->DeleteGroup(words->IndexOfGroup(group));
    return false;
}

// False for an index outside the sentence, so callers can ask about neighbours without a check of
// their own.
bool TNounGroupBuilder::isGrouped(int i) {
    TBaseExprWords* words = s.GetWords();
    return words->IsValidIndex(i) && words->IsRealGroup(words->GetWord(i)->GetGroup());
}

TCategory TNounGroupBuilder::primaryCategory(int i) {
    TExprWordEn* w = s.EnglishWord(i);
    return w ? w->GetPrimaryCategory() : CatNone;
}

// True for every part of a split compound but the last, which means that more of the compound is
// still to come.
bool TNounGroupBuilder::isCompoundPart(int i) {
    return s.WordHasFeature(i, FeatSplitPart) && !s.WordHasFeature(i, FeatSplitLastPart);
}

bool TNounGroupBuilder::isConjunction(int i) {
    return s.WordInList(i, Conjunctions);
}

bool TNounGroupBuilder::isAdverbialNoun(int i) {
    return s.WordInList(i, AdverbialNouns);
}

bool TNounGroupBuilder::isNounLike(int i) {
    return s.WordCategoryIs(i, CatNoun) || s.WordClassInSet(i, NounGroupsNounClasses);
}

bool TNounGroupBuilder::isAdjectiveLike(int i) {
    if (s.WordClassInSet(
            i, ClassesOf<ClassEnNounOrAdjective, ClassEnAdjective, ClassEnComparative, ClassEnSuperlative>) ||
        s.IsOrdinal(i))
        return true;
    // A past participle counts only right after a determiner. Elsewhere it may belong to a verb.
    return s.WordClassIs(i, ClassEnPastParticiple) && s.WordCategoryIs(i - 1, CatDeterminer);
}

// ---- the pass ----

void TExpressionEn::BuildNounGroups() {
    // 7 runs every step, including the one that restores the provisional classes.
    TNounGroupBuilder(*this).Run(7);
}

// Runs the steps up to lastStep. Steps 2 to 6 are done for one group completely before the next
// one opens. With lastStep from 1 to 6 the provisional classes stay on the words, because only
// step 7 restores them.
void TNounGroupBuilder::Run(int lastStep) {
    if (lastStep < 1) return;
    SetProvisionalClasses();
    if (lastStep >= 2) {
        TBaseExprWords* words = s.GetWords();
        // After a surviving group the search continues behind its last word, so words cut off its
        // end are tried again as openers of their own groups. It never moves back, which
        // guarantees an end.
        for (int j = 0; j < words->GetCount(); ++j) {
            TBaseExprGroup* group = OpenGroupAt(j);
            if (!group) continue;
            bool alive = true;
            // A step returns false when it has deleted the group. The flag then keeps the later
            // steps away from the dead pointer.
            if (lastStep >= 3) alive = GrowGroup(group);
            if (alive && lastStep >= 4) alive = CorrectGroupExtent(group);
            if (alive && lastStep >= 5) alive = SetWordClassesInGroup(group);
            if (alive && lastStep >= 6) alive = SetNumberGenderAndHead(group);
            // The search for the next start goes on after the group's last word.
            if (alive && group->Last >= j) j = group->Last;
        }
    }
    if (lastStep >= 7) FinishGroups();
}

// Step 1.
void TNounGroupBuilder::SetProvisionalClasses() {
    english::SetProvisionalClasses(s);
}

// Step 2.
TBaseExprGroup* TNounGroupBuilder::OpenGroupAt(int j) {
    TBaseExprWords* words = s.GetWords();
    if (!words->IsValidIndex(j)) return nullptr;
    // Compass words are let in whatever their class, then held to the stricter conditions below.
    const bool compass = s.WordInList(j, CompassWords);
    if (!s.WordClassInSet(j, NounGroupOpeners) && !compass) return nullptr;
    const bool properName = s.WordClassInSet(j, ProperNameClasses);
    // An earlier group may have been widened over this word, and groups must not overlap.
    if (isGrouped(j)) return nullptr;
    if (s.WordInList(j, GroupAuxiliaries)) return nullptr;
    // A compass word opens a group only after a preposition, before a noun ("north wind"), or
    // before an adjective and a noun. The other adverbial nouns, such as "home", open none. A
    // proper name is exempt from all this.
    if (isAdverbialNoun(j) && !properName && (!compass || !s.WordCategoryIs(j - 1, CatPreposition)) &&
        (!compass || primaryCategory(j + 1) != CatNoun) &&
        (!compass || primaryCategory(j + 1) != CatAdjective || primaryCategory(j + 2) != CatNoun))
        return nullptr;
    // Gives the compass word a class the automaton reads as a modifier, so a noun after it can
    // join.
    if (compass && !properName) words->GetWord(j)->SetWordClass(ClassEnNounOrAdjective);
    const int g = words->AddGroup(j, GroupTypeNoun);
    if (g < 0) return nullptr;
    TBaseExprGroup* group = words->GetGroup(g);
    group->Kind = KindNoFunction;
    // The preposition itself stays outside the group and only sets its kind. "anything but" counts
    // as one here.
    if (s.WordCategoryIs(j - 1, CatPreposition) || s.WordIs(j - 1, u"anything but"))
        group->SetKind(KindPrepositional);
    return group;
}

// Step 3.
bool TNounGroupBuilder::GrowGroup(TBaseExprGroup* group) {
    // One round per cursor position: skip dashes, decide the state, look at the next word, then
    // fix the end. The helpers take n and st by reference and may move the cursor over several
    // words at once. Last is rewritten in each full round, so it always matches the latest
    // decision.
    TBaseExprWords* words = s.GetWords();
    int st = GroupStateOpen;
    int n = group->First;
    // One before the start, so the assertion below also holds in the first round.
    int previousCursor = n - 1;
    while (IsGroupState(st) && words->IsValidIndex(n)) {
        // The cursor moves forward on every round: the automaton reads each word once.
        Q_ASSERT(n > previousCursor);
        previousCursor = n;
        // 1. Dashes and hyphenated compounds.
        while (words->IsValidIndex(n) && s.WordInList(n, Dashes))
            ++n;
        // Stops at the last part but one. In "state-of-the-art", words 0 to 6 with the hyphens,
        // the cursor goes 0, 2, 4. CorrectGroupExtent adds the final part if the group ends there.
        while (isCompoundPart(n) && s.WordIs(n + 1, u"-") && isCompoundPart(n + 2))
            n += 2;
        // The dashes ran to the end of the sentence. The loop is left before SetLast, so the end
        // from the round before stands and the dashes are not taken.
        if (!words->IsValidIndex(n)) {
            n = words->GetCount() - 1;
            break;
        }
        // 2. The new state.
        decideState(group, n, st);
        // 3. and 4.
        if (IsGroupState(st)) checkNextWord(n, st);
        if (IsGroupState(st)) checkState(n, st);
        // 5.
        group->SetLast(st == GroupStateEnd ? n - 1 : n);
        if (IsGroupState(st)) ++n;
    }
    // Happens when the very first word ended the group: with First = 3 and the end decided at 3,
    // Last becomes 2.
    if (group->Last < group->First) return dropGroup(group);
    return true;
}

// Chooses the new state and may move the cursor. The first block handles fixed phrases and returns
// at once. The second picks a state and the word d up to which the rule reaches, then may add the
// word after d. The group is passed by reference because the "too big a house" case can switch to
// another group object.
void TNounGroupBuilder::decideState(TBaseExprGroup*& group, int& n, int& st) {
    TBaseExprWords* words = s.GetWords();
    const int first = group->First;
    const bool atFirst = n == first;
    const auto feature = [&](int i, TFeature f) { return s.WordHasFeature(i, f); };
    // The class of word i, -1 outside the sentence (read straight from the list, asked often below).
    const auto cls = [&](int i) { return words->WordClassAt(i); };

    // First block: straight on to the checks of the next word.
    if (s.WordInList(n, GroupAuxiliaries)) {
        st = GroupStateEnd;
        return;
    }
    // A single word of the list. The group stays open for the noun it quantifies.
    if (s.WordIs(n, u"a lot of")) {
        st = GroupStateOpen;
        return;
    }
    // Time phrases ending at n.
    const bool year = feature(n, FeatYear);
    const bool month = feature(n, FeatMonthName);
    // Each phrase closes the group at its last word, so a following noun is not pulled in: "in
    // 1999", "in May 1999", "on 5 May 1999", "in five days". A month alone closes only if no year
    // follows, since otherwise the year would be cut off.
    if ((year && s.WordIs(n - 1, u"in")) || (year && n == 1 && s.WordIs(0, u"from")) ||
        (year && feature(n - 1, FeatMonthName) && s.WordInList(n - 2, u"<in><by>"_tags)) ||
        (month && s.WordIs(first - 1, u"in") && !feature(n + 1, FeatYear)) ||
        (year && feature(n - 1, FeatMonthName) && feature(n - 2, FeatNumberLike) && s.WordIs(n - 3, u"on")) ||
        (month && feature(n - 1, FeatNumberLike) && s.WordIs(n - 2, u"on") && !feature(n + 1, FeatYear)) ||
        (cls(n) == ClassEnNounPlural && s.IsCardinalNumber(n - 1) && s.WordIs(n - 2, u"in") &&
         s.BaseFormInCategory(n, u"time$"_s))) {
        st = GroupStateLast;
        return;
    }
    // In "on May 5 , 2001" with the month at 3, the cursor moves to the day at 4 and then to the
    // year at 6. Without a comma the year is at 5. A number written in letters fails toInt and
    // goes on to the rules below.
    if (month && s.WordIs(n - 1, u"on") && feature(n + 1, FeatNumberWord)) {
        bool ok = false;
        const int day = words->GetWord(n + 1)->Text.toInt(&ok);
        if (ok && day >= 1 && day <= 24) {
            n = n + 1;
            if (feature(n + 1, FeatYear))
                n = n + 1;
            else if (s.WordIs(n + 1, u",") && feature(n + 2, FeatYear))
                n = n + 2;
            st = GroupStateLast;
            return;
        }
    }
    // At the start of a question the word is treated as a determiner, so the noun it asks about
    // can join it ("which house").
    if (atFirst && s.WordInList(n, NounGroupsQuestionOpeners) && s.IsAtQuestionStart(n)) {
        st = GroupStateDeterminer;
        return;
    }
    // The cursor word's class (and so this answer) stays the same up to the second block.
    const bool article = s.WordClassInSet(n, ClassesOf<ClassEnDefiniteArticle, ClassEnIndefiniteArticle>);
    if (article && s.WordInList(n + 1, u"<above><below>"_tags)) {
        // In "the above rules" the cursor steps over "above", whose own class might end the group.
        n = n + 1;
        st = GroupStateOpen;
        return;
    }
    if (atFirst && s.WordCategoryIs(n, CatAdjective) && s.WordIs(n - 1, u"too") && !isGrouped(n - 1) &&
        (cls(n + 1) == ClassEnIndefiniteArticle || s.WordInList(n + 1, u"<a><an>"_tags))) {
        // "too big a house": the article goes before "too" and opens the group there.
        TBaseExprWord* adjective = words->GetWord(n);
        words->MoveWord(n + 1, n - 1, false, true);
        // The move shifts the positions, so the adjective is found again by its pointer.
        const int moved = words->IndexOfWord(adjective);
        TBaseExprGroup* own = adjective->GetGroup();
        if (words->IsRealGroup(own)) {
            // With "too big a house" at 2 to 5, the move gives "a too big house". The adjective is
            // now at 4, and 4 - 2 = 2 is the article, the new start.
            own->SetFirst(moved - 2);
            group = own;
        }
        n = moved;
        st = GroupStateOpen;
        return;
    }
    if (article && s.WordIs(n + 1, u"other")) {
        n = n + 1;
        st = GroupStateDeterminer;
        return;
    }

    // Second block: the state and the word d.
    int d = n;
    // d is the last word the chosen rule uses: n for one-word rules, n + 1 for the pairs. The
    // order of the branches matters, since the special pairs must be seen before the general rule
    // takes n alone.
    const bool theFirst = atFirst && s.WordIs(n, u"the");
    if (theFirst && s.WordIs(n + 1, u"one")) {
        d = n + 1;
        st = GroupStateDeterminer;
    } else if (theFirst && s.WordIs(n + 1, u"ones")) {
        d = n + 1;
        // "the ones" is complete, while "the one" stays open because a noun can still follow ("the
        // one thing").
        st = GroupStateLast;
    } else if ((s.WordClassInSet(n, ClassesOf<ClassEnPredeterminer, ClassEnSecondPredeterminer>) &&
                s.WordClassInSet(n + 1, AfterQuantifier)) ||
               (atFirst && s.WordClassInSet(n, ArticleLike) && s.WordIs(n + 1, u"whole")) ||
               (s.IsValidIndex(n + 1) &&
                isTwoWordOpener(words->GetWord(n)->Text, words->GetWord(n + 1)->Text)) ||
               (s.WordIs(n, u"which") && s.WordIs(n + 1, u"other") && cls(n + 2) == ClassEnNounPlural) ||
               (s.WordIs(n + 1, u"such") && (s.WordIs(n, u"one") || s.IsCardinalNumber(n))) ||
               (atFirst && s.WordClassInSet(n, DeterminerForOther) && s.WordIs(n + 1, u"other")) ||
               (atFirst &&
                s.WordClassInSet(n,
                                 ClassesOf<ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer,
                                           ClassEnQuantityPronounOrDeterminer>) &&
                s.WordIs(n + 1, u"many"))) {
        // Both words act as one opener and the state comes from the second: "all the", "my whole",
        // "these other", "one such", "my many".
        d = n + 1;
        st = NounGroupState(cls(d), st);
    } else if (s.WordIs(n, u"many") && s.WordIs(n + 1, u"others")) {
        d = n + 1;
        st = GroupStateLast;
    } else if (st == GroupStateName &&
               (s.WordClassInSet(n, ClassesOf<ClassEnSingularDeterminer, ClassEnPluralPronoun>) ||
                s.WordInList(n, u"<little><most>"_tags))) {
        // After a name a quantity word may go on with the group. This has to come before the next
        // branch, which ends the group at any word whose class is in ClosedInsideGroup.
        st = NounGroupState(cls(n), st);
    } else if (!atFirst && s.WordClassInSet(n, ClosedInsideGroup) && !s.WordIs(n - 1, u"a lot of")) {
        st = GroupStateEnd;
    } else if (!atFirst && cls(n) == ClassEnProperAdjective) {
        // Inside a group such a word needs an adjective, "the" or a possessive right before it.
        // Otherwise it starts something new.
        const bool adjectiveBefore =
            s.WordCategoryIs(n - 1, CatAdjective) ||
            (cls(n - 1) == ClassEnNounOrAdjective && primaryCategory(n - 1) == CatAdjective) ||
            s.WordIs(n - 1, u"the") || s.WordInList(n - 1, Possessives);
        st = adjectiveBefore ? GroupStateDeterminer : GroupStateEnd;
    } else if (!atFirst && feature(n, FeatDayName) && s.WordIs(n - 1, u"said")) {
        // After "said" a day name tells when, and does not belong to the noun group.
        st = GroupStateEnd;
    } else if ((!atFirst && s.WordIs(n, u"following") && s.WordClassInSet(n + 1, NounGroupOpeners) &&
                !s.WordClassInSet(n - 1, ClassesOf<ClassEnDefiniteArticle, ClassEnIndefiniteArticle>)) ||
               (words->GetWord(n)->CapitalizedMark && s.WordIs(n - 1, u"novel"))) {
        // Without an article before it, "following" introduces the next noun group like a
        // preposition. A capitalised word after "novel" starts a title, which stays out of the
        // group.
        st = GroupStateEnd;
    } else {
        st = NounGroupState(cls(n), st);
    }

    // Tail of the second block.
    while (st >= GroupStateOpen && st <= GroupStateDeterminer && s.IsValidIndex(d + 1) &&
           isAdverbialNoun(d + 1) && cls(d + 1) != ClassEnPreposition)
        ++d;
    // The word at d is the first one outside. When the second word of a pair ends the group, d - 1
    // is still the first word, so the group keeps it.
    if (st == GroupStateEnd) {
        n = d;
        return;
    }
    // From here on the word after d is considered. If it is taken, the cursor lands on it and the
    // next round starts behind it.
    const int w = d + 1;
    TExprWordEn* next = s.EnglishWord(w);
    const bool numberLike = next && next->IsCardinalLike();
    const bool littleNext = s.WordIs(w, u"little");
    // Numbers and "little" join a determiner at once: in "these two houses" the cursor moves to
    // "two", and the state follows from its class.
    if ((numberLike || littleNext) && (st == GroupStateDeterminer || s.WordCategoryIs(d, CatDeterminer))) {
        n = w;
        st = NounGroupState(cls(w), st);
    } else if (littleNext && st == GroupStateOpen && s.WordClassInSet(d + 2, NominalOrModifierClasses)) {
        n = w;
        st = NounGroupState(cls(w), st);
    } else if (s.WordIs(w, u"more") && s.WordInList(d, u"<much><many>"_tags)) {
        // "much more" and "many more" work as one determiner.
        n = w;
        st = GroupStateDeterminer;
    } else if (s.WordCategoryIs(w, CatDeterminer) &&
               !s.WordClassInSet(w, ClassesOf<ClassEnDefiniteArticle, ClassEnIndefiniteArticle>) &&
               s.WordInList(d, u"<her><half>"_tags)) {
        n = w;
        st = NounGroupState(cls(w), st);
    } else if (s.WordInList(w, u"<more><less><other><others>"_tags) && s.IsCardinalNumber(d)) {
        // A number takes the word along: "two more", "three others".
        n = w;
        st = NounGroupState(cls(w), st);
    } else {
        n = d;
        if (s.WordIs(d, u"being") ||
            (s.WordIs(d, u"worth") &&
             !s.WordClassInSet(d - 1, ClassesOf<ClassEnDefiniteArticle, ClassEnIndefiniteArticle>)))
            st = GroupStateLast;
    }
    // The test on First keeps this to a group of one word. If a pair rule moved the cursor, the
    // group has already gone beyond its pronoun.
    if (n == group->First && s.WordClassInSet(n, ClosingAtFirst)) st = GroupStateLast;
    if (IsGroupState(st) && s.IsValidIndex(n + 1)) {
        const QString& text = words->GetWord(n + 1)->Text;
        // A blank in the text marks a phrase kept as one word. One that begins with an article
        // opens a phrase of its own, so the group closes before it. "last ..." and "next ..." do
        // the same only once the state is past the determiner.
        if (textmatch::hasChar(text, u' ')) {
            if (text.startsWith(u"a "_s) || text.startsWith(u"an "_s) || text.startsWith(u"the "_s))
                st = GroupStateLast;
            else if (st > GroupStateDeterminer &&
                     (text.startsWith(u"last "_s) || text.startsWith(u"next "_s)))
                st = GroupStateLast;
        }
    }
}

// Moves n to the last adjective of a coordinated row and leaves it alone if nothing joins. In "old
// , new and red cars" with "old" at 1, k goes 1, 3, 5, and the noun at 6 ends the walk because it
// is no conjunction.
void TNounGroupBuilder::joinCoordinatedAdjectives(int& n) {
    int k = n;
    // Remembers that "and", "or" or "&" has been passed, also one just before the row. From then
    // on an adverb with its adjective no longer joins, so "old and new, very big" stops at "new".
    bool plainConjunction = s.WordInList(n - 1, ConjunctionsNoComma);
    for (;;) {
        int c = k + 1;
        // ", and" counts as one conjunction: c moves on to "and".
        if (s.WordIs(c, u",") && s.WordInList(c + 1, ConjunctionsNoComma)) ++c;
        if (!isConjunction(c)) break;
        const int y = c + 1;
        // "and then" continues the story, not the row of adjectives.
        if (s.WordIs(y, u"then")) break;
        const bool joins =
            (s.WordClassInSet(y, CoordinatedAdjective) || s.IsOrdinal(y)) && !s.WordIs(y, u"being");
        if (joins) {
            k = y;
        } else if (s.WordClassIs(y, ClassEnAdverb) &&
                   (s.WordClassInSet(y + 1, CoordinatedAdjective) || s.IsOrdinal(y + 1)) &&
                   !plainConjunction) {
            k = y + 1;
        } else if ((s.IsSuperlative(y) || s.WordIs(y, u"most")) && s.WordIs(y, u"most") &&
                   s.WordClassInSet(y + 1, ClassesOf<ClassEnNounOrAdjective, ClassEnAdjective, ClassEnIngForm,
                                                     ClassEnEdForm, ClassEnPastParticiple>)) {
            // The degree word is stepped over and k lands on the adjective after it, as in "old
            // and most useful".
            k = y + 1;
        } else if (s.WordIs(y, u"more") &&
                   s.WordClassInSet(y + 1, ClassesOf<ClassEnAdjective, ClassEnPastParticiple>)) {
            k = y + 1;
        } else if (s.WordClassInSet(
                       y, ClassesOf<ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun>) &&
                   s.IsAdjectivalNoun(y)) {
            // A noun used like an adjective may close the row, but nothing is joined after it.
            k = y;
            break;
        } else {
            break;
        }
        // Set only after the member has joined, so the first "and" may still be followed by an
        // adverb: "old and very new".
        if (s.WordInList(c, ConjunctionsNoComma)) plainConjunction = true;
    }
    n = k;
}

// Looks one word ahead and may carry the cursor over a coordination or a run of adverbs, so that
// the next round starts at the word that really decides.
void TNounGroupBuilder::checkNextWord(int& n, int& st) {
    const int x = n + 1;
    if (!s.IsValidIndex(x)) return;
    // A hyphen that is not marked as part of a compound closes the group.
    if (s.WordIs(x, u"-") && !isCompoundPart(x)) {
        st = GroupStateLast;
        return;
    }
    // The listed adverbs are not absorbed into the group. They go through this branch like any
    // other word.
    if (!s.WordCategoryIs(x, CatAdverb) || s.WordInList(x, u"<as><off><at once><too>"_tags)) {
        if (s.WordClassIs(n, ClassEnPastParticiple) && s.WordIs(x, u"and") &&
            s.WordClassIs(x + 1, ClassEnPastParticiple)) {
            // Two participles joined by "and" are taken as one step, so the automaton does not
            // stop at the conjunction.
            n = x + 1;
        } else if (s.WordIs(x, u"Atlantic") && s.WordClassIs(x, ClassEnNounOrAdjective) &&
                   s.WordIs(n, u"the") && s.WordIs(x + 1, u",")) {
            n = x;
            st = GroupStateLast;
        } else if (isConjunction(x) && isAdjectiveLike(n) && !s.WordInList(n, u"<capital><further>"_tags)) {
            joinCoordinatedAdjectives(n);
        } else if (s.WordClassIs(n, ClassEnNumeral) && s.WordIs(x, u"and") &&
                   s.WordClassIs(x + 1, ClassEnNumeral)) {
            // Keeps a compound number together, as in "hundred and five".
            n = x + 1;
        } else if (s.WordIs(n, u"other") && s.IsCardinalNumber(x)) {
            n = x;
        }
        return;
    }
    // Adverbs after the cursor.
    if (st == GroupStateNoun || st == GroupStatePluralNoun) return;
    // With a noun right behind the adverb the cursor stays, and the next round judges the adverb
    // by its own class.
    if ((st == GroupStateDeterminer || st == GroupStateModifier) &&
        s.WordClassInSet(
            n + 2,
            ClassesOf<ClassEnNounSingular, ClassEnNounPlural, ClassEnGenitiveNoun, ClassEnGenitivePlural>))
        return;
    // Runs over adverbs, including pairs such as "quickly and quietly". A conjunction counts only
    // after an adverb has been passed (k > n). If no noun follows, CorrectGroupExtent cuts the
    // adverbs off again.
    int k = n;
    while (s.IsValidIndex(k + 1)) {
        if (s.WordCategoryIs(k + 1, CatAdverb)) {
            ++k;
        } else if (k > n && isConjunction(k + 1) && s.WordCategoryIs(k + 2, CatAdverb)) {
            k += 2;
        } else {
            break;
        }
    }
    n = k;
}

// Checks whether the next word can continue the group in the present state. If it cannot, the
// state becomes GroupStateLast, so the current word is still taken and the group closes behind it.
void TNounGroupBuilder::checkState(int& n, int& st) {
    TBaseExprWords* words = s.GetWords();
    const int next = n + 1;
    const auto cls = [&](int i) {
        return s.IsValidIndex(i) ? words->GetWord(i)->WordClass : TWordClass(ClassNotSet);
    };
    switch (st) {
    case GroupStateOpen:
        // Singular "that" cannot determine a plural noun, so the two are kept apart.
        if (s.WordIs(n, u"that") &&
            s.WordClassInSet(next, ClassesOf<ClassEnNounPlural, ClassEnPluralNounOrThirdPerson>))
            st = GroupStateLast;
        break;
    case GroupStateDeterminer: {
        // A determiner needs something to determine. The -ed form is accepted only with a noun
        // right after it, since otherwise it is more likely the verb.
        const bool goesOn =
            s.WordClassInSet(next, GroupContinuing) ||
            (s.WordClassInSet(n, ClassesOf<ClassEnPredeterminer, ClassEnSecondPredeterminer>) &&
             s.WordClassInSet(
                 next,
                 ClassesOf<ClassEnPossessiveDeterminer, ClassEnPossessivePronounOrDeterminer,
                           ClassEnSingularPronounOrDeterminer, ClassEnQuantityPronounOrDeterminer,
                           ClassEnDeterminingPronoun, ClassEnDefiniteArticle, ClassEnIndefiniteArticle>)) ||
            (cls(n) == ClassEnQuantityPronounOrDeterminer && cls(next) == ClassEnNumeral) ||
            (cls(n) == ClassEnQuantityPronounOrDeterminer && cls(next) == ClassEnEdForm &&
             s.WordClassInSet(n + 2, ClassesOf<ClassEnNounSingular, ClassEnNounPlural>)) ||
            (cls(n) == ClassEnSingularPronounOrDeterminer && n != 0 && cls(next) == ClassEnEdForm &&
             cls(n + 2) == ClassEnNounSingular);
        if (!goesOn) st = GroupStateLast;
        break;
    }
    case GroupStateNoun:
    case GroupStatePluralNoun: {
        // A day name normally ends a group, but "Monday meeting" is taken whole.
        if (s.WordHasFeature(n, FeatDayName) && s.WordIs(next, u"meeting")) {
            n = next;
            st = GroupStateLast;
            break;
        }
        if (s.WordHasFeature(n, FeatConditionPrep) && s.WordHasFeature(next, FeatNumberOfItem)) {
            n = next;
            break;
        }
        // After a noun only further nouns go on. Day names, month names and titles such as "Mrs."
        // close the group even when their class is noun, because they begin a time phrase or a new
        // name.
        const bool ends =
            !s.WordClassInSet(next,
                              ClassesOf<ClassEnNounSingular, ClassEnNounPlural, ClassEnCollectiveNoun,
                                        ClassEnPluralNominal, ClassEnGenitiveNoun, ClassEnGenitivePlural>) ||
            s.WordHasFeature(next, FeatDayName) || s.WordHasFeature(next, FeatMonthName) ||
            s.WordInList(next, TitlesEndingGroup);
        if (!ends) break;
        // Exceptions to the ending: words open to two readings whose primary one is noun, and
        // fixed pairs such as "court hearing", where the -ing form is a noun and not a participle.
        const bool keeps =
            (s.WordClassInSet(next, ClassesOf<ClassEnNounOrAdjective, ClassEnNounOrModifier,
                                              ClassEnNounAdjectiveOrModifier, ClassEnNounOrPastParticiple>) &&
             (s.WordInList(next, NounModifiersKept) || primaryCategory(next) == CatNoun)) ||
            (cls(next) == ClassEnIngForm && (s.WordInList(next, u"<smuggling><financing><blessing>"_tags) ||
                                             (s.WordIs(n, u"court") && s.WordIs(next, u"hearing")) ||
                                             (s.WordIs(n, u"government") && s.WordIs(next, u"spending"))));
        if (!keeps) st = GroupStateLast;
        break;
    }
    case GroupStateModifier:
        if (s.WordClassInSet(next, GroupContinuing)) {
            // A modifier that is primarily a noun does not attach to a day name, which starts a
            // time phrase.
            if (primaryCategory(n) == CatNoun && s.WordHasFeature(next, FeatDayName)) st = GroupStateLast;
        } else if (primaryCategory(n) == CatAdjective &&
                   s.WordClassInSet(next, ClassesOf<ClassEnEdForm, ClassEnPastParticiple>)) {
            // In adjective, participle, noun the participle is marked here for its use before the
            // noun. The state is left as it is whether or not a noun follows.
            if (s.WordClassInSet(n + 2, ClassesOf<ClassEnNounSingular, ClassEnNounPlural>))
                words->GetWord(next)->CategoryMark1 = 1;
        } else if (!(primaryCategory(n) == CatAdjective && cls(next) == ClassEnProperAdjective) &&
                   !(s.WordIs(n, u"top") && s.WordHasFeature(next, FeatNumberWord))) {
            st = GroupStateLast;
        }
        break;
    default: break;
    }
}

// Step 4.
bool TNounGroupBuilder::CorrectGroupExtent(TBaseExprGroup* group) {
    // Corrects the limits after growing. The corrections build on one another: each reads the
    // First and Last the one before it left. No cut removes the first word, so the group always
    // survives and the answer is true.
    TBaseExprWords* words = s.GetWords();
    const auto cls = [&](int i) {
        return s.IsValidIndex(i) ? words->GetWord(i)->WordClass : TWordClass(ClassNotSet);
    };
    // 1. A hyphenated compound across the end.
    while (isCompoundPart(group->Last) && s.WordIs(group->Last + 1, u"-") &&
           s.WordHasFeature(group->Last + 2, FeatSplitPart) && !isGrouped(group->Last + 2))
        group->SetLast(group->Last + 2);
    // 2. A compound whose first part stands before the group.
    {
        // For a compound of two parts the group starts at the second. The first part is at f - 2,
        // with the hyphen between, and is taken only if no other group owns it.
        const int f = group->First;
        if (s.WordHasFeature(f, FeatSplitLastPart) && s.WordIs(f - 1, u"-") &&
            s.WordHasFeature(f - 2, FeatSplitFirstPart) && !isGrouped(f - 2))
            group->SetFirst(f - 2);
    }
    // 3. Trailing conjunctions and adverbs.
    while (group->Last > group->First) {
        const int l = group->Last;
        // "year-old" and its like after a hyphen are a proper end, although the word may look like
        // a trailing adjective.
        if (s.WordInList(l, YearOld) && s.WordIs(l - 1, u"-")) break;
        // This hyphen sits between two parts of a compound, so it is not a trailing dash.
        if (s.WordIs(l, u"-") && isCompoundPart(l - 1) && s.WordHasFeature(l + 1, FeatSplitPart)) break;
        const TTagList& trailing = u"<and><or><,><&><->"_tags;
        if (s.WordInList(l, trailing) || (s.WordCategoryIs(l, CatAdverb) && !isAdverbialNoun(l))) {
            group->SetLast(l - 1);
        } else if (s.WordClassInSet(l, ClassesOf<ClassEnNounOrAdjective, ClassEnAdjective, ClassEnIngForm,
                                                 ClassEnEdForm, ClassEnPastParticiple>) &&
                   s.WordInList(l - 1, trailing)) {
            // With "men and old" at 0 to 2, an adjective goes together with its conjunction and
            // Last becomes 0. For a participle only the word goes first, and the next round
            // removes the conjunction.
            const bool withConjunction =
                s.WordClassInSet(l, ClassesOf<ClassEnNounOrAdjective, ClassEnAdjective>);
            group->SetLast(withConjunction && l - 2 >= group->First ? l - 2 : l - 1);
        } else {
            break;
        }
    }
    // 4. Adverbs before the group.
    {
        const int f = group->First;
        const int p = f - 1;
        // Three openings for widening to the left. The widening itself happens only if a
        // preposition, or a word that can be one, stands before the run.
        const bool adverbBefore = s.WordCategoryIs(p, CatAdverb) && !s.WordClassInSet(f, NamedLeadClasses);
        const bool thatBefore = s.WordIs(p, u"that") && !s.WordClassInSet(f, BeforeThatKept);
        const bool almostEvery = s.WordInList(p, u"<almost><nearly>"_tags) && s.WordIs(f, u"every");
        if (adverbBefore || thatBefore || almostEvery) {
            // In "in very old houses" the group starts at 2 and p is 1. The walk passes "very" and
            // stops at k = 0, the preposition. The group then starts at 1 and becomes
            // prepositional.
            int k = p;
            while (s.IsValidIndex(k) && !s.WordInList(k, AdverbWalkStops) && !isGrouped(k)) {
                if (s.WordCategoryIs(k, CatAdverb))
                    --k;
                else if (isConjunction(k) && s.WordCategoryIs(k - 1, CatAdverb) && k < p)
                    --k;
                else
                    break;
            }
            if (s.WordIs(k, u"that") && !isGrouped(k)) --k;
            // The group widens over words of no other group only.
            bool free = true;
            for (int i = k + 1; i < f && free; ++i)
                free = !isGrouped(i);
            if (!free) {
            } else if (k < p && s.WordCategoryIs(k, CatPreposition)) {
                group->SetFirst(k + 1);
                group->SetKind(KindPrepositional);
            } else if (k < p && s.WordClassIs(k, ClassEnAdverbPrepositionOrConjunction)) {
                // This class may also be an adverb or a conjunction, so the start moves but the
                // kind is not changed.
                group->SetFirst(k + 1);
            }
        }
    }
    // 5. A prepositional group whose last noun is the subject of the verb after it.
    if (group->Kind == KindPrepositional && group->Last > group->First) {
        // In "In summer people travel" the group would be "summer people". The verb after it needs
        // a subject, so the group is cut to "summer" and "people" opens its own group next.
        const int l = group->Last;
        if (isNounLike(l) && isNounLike(l - 1) && !s.WordClassInSet(l - 1, ProperNameClasses) &&
            s.IsVerbWord(l + 1)) {
            // Finds the previous verb, or -1 at the start of the sentence. Only groups after it
            // could be the subject of the coming verb.
            int v = group->First - 1;
            while (v >= 0 && !s.IsVerbWord(v))
                --v;
            // A noun group in that stretch which is outside kind set 0 may already be the subject,
            // and then the last noun stays.
            bool bareBetween = false;
            for (int k = v + 1; k < group->First && !bareBetween; ++k) {
                TBaseExprGroup* other = words->GetWord(k)->GetGroup();
                bareBetween =
                    words->IsRealGroup(other) && other->GroupType == GroupTypeNoun && !other->InKindSet0();
            }
            if (!bareBetween) group->SetLast(l - 1);
        }
    }
    // 6. Tails.
    if (group->Last > group->First &&
        s.WordClassInSet(group->Last, ClassesOf<ClassEnEdForm, ClassEnPastParticiple>) &&
        s.WordClassInSet(group->Last - 1, ClassesOf<ClassEnNounOrAdjective, ClassEnAdjective>))
        group->SetLast(group->Last - 1);
    // Used in both directions for a tail of three words with an adverb in the middle. In noun,
    // adverb, adjective ("house very old") the last two go. The second pass does the same for
    // adjective, adverb, noun.
    const TWordClassSet& tailY =
        ClassesOf<ClassEnAdjective, ClassEnAdjectiveOrAdverb, ClassEnComparative, ClassEnSuperlative,
                  ClassEnIngForm, ClassEnEdForm, ClassEnPastParticiple>;
    const TWordClassSet& tailX = ClassesOf<ClassEnNounSingular, ClassEnNounOrAdjective>;
    for (const auto& [xs, ys] : {std::pair{tailX, tailY}, std::pair{tailY, tailX}}) {
        while (group->Last - 2 >= group->First) {
            const int l = group->Last;
            if (s.WordClassInSet(l, ys) && s.WordCategoryIs(l - 1, CatAdverb) && s.WordClassInSet(l - 2, xs))
                group->SetLast(l - 2);
            else
                break;
        }
    }
    // The same cut for a tail of four: noun, comma, adverb, and a word that can be a noun. The
    // adverb starts a new phrase, so the group ends at the noun before the comma.
    while (group->Last - 3 >= group->First) {
        const int l = group->Last;
        const int x = l - 3;
        if (s.WordClassInSet(l, ClassesOf<ClassEnNounSingular, ClassEnNounOrAdjective, ClassEnIngForm>) &&
            s.WordCategoryIs(l - 1, CatAdverb) && s.WordIs(l - 2, u",") && cls(x) == ClassEnNounOrAdjective &&
            primaryCategory(x) == CatNoun)
            group->SetLast(x);
        else
            break;
    }
    if (group->Last > group->First && cls(group->Last) == ClassEnAdjective &&
        cls(group->Last - 1) == ClassEnNounOrModifier)
        group->SetLast(group->Last - 1);
    if (group->Last > group->First) {
        TExprWordEn* last = s.EnglishWord(group->Last);
        // SetProvisionalClasses turns adjective-or-adverb into plain adjective, so the current
        // class alone would miss a marked word. The parked class has to be asked too.
        const bool class27 = cls(group->Last) == ClassEnAdjectiveOrAdverb ||
                             (last && last->HasProvisionalClass(ClassEnAdjectiveOrAdverb));
        if (class27 &&
            s.WordClassInSet(group->Last - 1, ClassesOf<ClassEnNounOrAdjective, ClassEnNounOrModifier>))
            group->SetLast(group->Last - 1);
    }
    // When no plain noun stands at the end, such a word is a pronoun on its own and the group
    // shrinks to it.
    if (cls(group->First) == ClassEnPronounOrDeterminer &&
        !s.WordClassInSet(group->Last, ClassesOf<ClassEnNounSingular, ClassEnNounPlural>))
        group->SetLast(group->First);
    return true;
}

// Step 5.
void TNounGroupBuilder::makeNoun(int k) {
    // A marked noun-or-adjective word gets its class back from AltWordClass in step 7, so a
    // decision written to WordClass would be lost. It is written to AltWordClass, still open
    // between noun and verb.
    TExprWordEn* w = s.EnglishWord(k);
    if (!w) return;
    if (w->ProvisionalMark && w->WordClass == ClassEnNounOrAdjective)
        w->AltWordClass = ClassEnNounOrVerb;
    else
        w->SetWordClass(ClassEnNounSingular);
}

void TNounGroupBuilder::makeAdjective(int k) {
    // Works like makeNoun with the adjective side, but a word that could be a noun or an -ed form
    // becomes the -ed form and not an adjective.
    TExprWordEn* w = s.EnglishWord(k);
    if (!w) return;
    if (w->ProvisionalMark && w->WordClass == ClassEnNounOrAdjective)
        w->AltWordClass = ClassEnAdjectiveOrVerb;
    else if (w->AltWordClass == ClassEnNounOrEdForm)
        w->SetWordClass(ClassEnEdForm);
    else
        w->SetWordClass(ClassEnAdjective);
}

// Decides between noun and adjective for the last word of a group, from its neighbours. The rules
// go from special to general and the first that fits returns. The order matters because the
// closing rules take every remaining word.
void TNounGroupBuilder::setLastWordClass(int k, int first, int last) {
    TBaseExprWords* words = s.GetWords();
    TExprWordEn* w = s.EnglishWord(k);
    if (!w) return;
    const TWordClass c = w->WordClass;
    if (c == ClassEnNounOrModifier || c == ClassEnNounOrPastParticiple) {
        w->SetWordClass(ClassEnNounSingular);
        return;
    }
    const int b = k - 1;
    // A plain adjective after "something" stands as a noun in the same way as a noun-or-adjective word.
    const bool afterSomething = s.WordInList(b, u"<something><anything><nothing>"_tags);
    // A plain adjective needs no decision except after "something", "anything" or "nothing".
    if (c != ClassEnNounOrAdjective && c != ClassEnNounAdjectiveOrModifier &&
        !(c == ClassEnAdjective && afterSomething))
        return;
    if (afterSomething) {
        // SetWordClassesInGroup works from left to right and may already have marked the pronoun
        // as a noun modifier. Here it is the head that the adjective describes.
        words->GetWord(b)->ExcludeFeature(FeatNounModifier);
        if (c != ClassEnAdjective) w->ChooseCategoryReading();
        if (w->WordClass == ClassEnAdjective) {
            if (s.TargetLanguage == TargetPolish) {
                // Polish puts the adjective in the neuter genitive here: "coś nowego".
                w->RuleValue2 = CaseGenitive;
                w->TargetGender = GenderNeuter;
            } else if (s.TargetLanguage == TargetGerman) {
                // "etwas Neues": the adjective stands as a neuter noun.
                w->CapitalizedMark = 1;
                w->RuleValue2 = CaseNominative;
                w->TargetGender = GenderNeuterGerman;
            }
        }
        return;
    }
    if (s.WordInList(b, u"<more><most><less><least><more and more>"_tags)) {
        // After a degree word the primary category decides. For a marked word the result goes to
        // AltWordClass, as in makeNoun, so that step 7 brings it back.
        if (w->ProvisionalMark && c == ClassEnNounOrAdjective)
            w->AltWordClass =
                w->GetPrimaryCategory() == CatAdjective ? ClassEnAdjectiveOrVerb : ClassEnNounOrVerb;
        else
            w->ChooseCategoryReading();
        return;
    }
    if (s.WordInList(b, u"<the more><the most><the less><the least>"_tags)) {
        makeAdjective(k);
        return;
    }
    const auto isNoun = [&](int i) { return s.WordCategoryIs(i, CatNoun); };
    const bool conjunctionBefore = s.WordInList(b, ConjunctionsNoComma);
    const bool conjunctionAfter = s.WordInList(k + 1, ConjunctionsNoComma);
    // Coordinated words share their kind: if the other side of "and" is a noun, this word is taken
    // as one too. Looking back, the noun must also have a determiner before it. Looking on, the
    // noun alone is enough.
    if ((conjunctionBefore && isNoun(k - 2) && s.WordCategoryIs(k - 3, CatDeterminer)) ||
        (conjunctionAfter && isNoun(k + 2))) {
        makeNoun(k);
        return;
    }
    if (conjunctionAfter && s.WordCategoryIs(k + 2, CatAdjective)) {
        makeAdjective(k);
        return;
    }
    const bool endsClause =
        !s.IsValidIndex(k + 1) || s.WordIs(k + 1, u",") || s.WordHasFeature(k + 1, FeatClauseStart);
    // The weaker form of the rule above: without a determiner the noun before "and" counts only
    // when the clause ends here. The second case is a noun before the word and a participle-like
    // word after it, where the word heads a compound subject or object.
    if ((conjunctionBefore && isNoun(k - 2) && endsClause) ||
        (s.WordClassInSet(b, NominalClasses) &&
         s.WordClassInSet(
             k + 1, ClassesOf<ClassEnNounOrEdForm, ClassEnNounOrPastParticiple,
                              ClassEnNounOrFiniteOrParticiple, ClassEnNounOrBaseOrParticiple, ClassEnEdForm,
                              ClassEnPastParticiple, ClassEnFiniteOrParticiple, ClassEnBaseOrParticiple>))) {
        makeNoun(k);
        return;
    }
    // The word opens its own group after "noun and". It is a noun at the end of the sentence, or
    // before a comma when the first noun's group starts the sentence, as in a list of subjects.
    if (k == first && s.WordIs(b, u"and") &&
        s.WordClassInSet(k - 2, ClassesOf<ClassEnNounSingular, ClassEnNounPlural>)) {
        const int lastWord = words->GetCount() - 1;
        TBaseExprGroup* before = words->GetWord(k - 2)->GetGroup();
        if (k == lastWord || (s.WordIs(k + 1, u",") && words->IsRealGroup(before) && before->First == 0)) {
            makeNoun(k);
            return;
        }
    }
    // The general rule: the last word of a longer group is its noun, and so is a lone word after a
    // preposition.
    if (k != first || s.WordCategoryIs(b, CatPreposition) || s.WordInList(k, NounAlways)) {
        makeNoun(k);
        return;
    }
    // "I have time", "We need money": a lone noun-or-adjective word after a verb of having or needing is
    // its object, never an adjective.
    if (s.IsVerbWord(b) && s.BaseFormInList(b, HaveOrNeedVerbs)) {
        makeNoun(k);
        return;
    }
    (void)last;
    // What is left is a lone word without any sign of a noun, as after a form of "be".
    makeAdjective(k);
}

// Goes from left to right, so a decision for one word is visible when the next one looks back. The
// last word is settled as the head, and the words before it as modifiers or determiners.
bool TNounGroupBuilder::SetWordClassesInGroup(TBaseExprGroup* group) {
    TBaseExprWords* words = s.GetWords();
    const int first = group->First;
    const int last = group->Last;
    for (int k = first; k <= last; ++k) {
        TBaseExprWord* w = words->GetWord(k);
        if (s.WordClassInSet(k, ProperNameClasses)) w->AddFeature(FeatNameModifier);
        if (s.WordClassInSet(k, NounGroupsNounClasses)) {
            // Follows a hyphenated compound to its final part, which carries the mark for the
            // whole. In "ice-cream shop" (0 to 3) k = 0 leads to part = 2. Since the group ends at
            // 3, "cream" is marked as a modifier.
            int part = k;
            while (s.WordHasFeature(part, FeatSplitPart) && s.WordIs(part + 1, u"-") &&
                   s.WordHasFeature(part + 2, FeatSplitPart))
                part += 2;
            if (part != last && part <= last && s.WordCategoryIs(part, CatNoun))
                words->GetWord(part)->AddFeature(FeatNounModifier);
        }
        // "the first half", "the other half", "the whole": a fraction word heading its group after an
        // article or another determiner is the noun.
        if (k == last && k != first && s.WordInList(k, u"<half><whole>"_tags) &&
            s.WordCategoryIs(k, CatDeterminer) &&
            (s.WordCategoryIs(k - 1, CatDeterminer) || isAdjectiveLike(k - 1)) &&
            w->ChooseMeaningOfCategory(CatNoun)) {
            w->SetWordClass(w->WordClass);
            continue;
        }
        if (s.WordClassInSet(k, PronounOrDeterminerClasses) && !s.WordCategoryIs(k, CatAdverb)) {
            // "these" alone is a pronoun, while "these" in "these houses" is a determiner.
            if (k == last) {
                w->AddFeature(FeatUsedAsPronoun);
                w->Category = CatPronoun;
            } else {
                w->AddFeature(FeatUsedAsDeterminer);
                w->Category = CatDeterminer;
            }
        }
        // An -ed form strictly inside the group stands before the noun, so it is marked here. At
        // either edge it may belong to a verb.
        if (w->WordClass == ClassEnEdForm && k != first && k != last) w->CategoryMark1 = 1;
        // Read after the changes above and then kept, because the branches below change the word's
        // class while they still compare the old one.
        const TWordClass c = w->WordClass;
        if (c == ClassEnNounOrAdjective || c == ClassEnNounOrModifier ||
            c == ClassEnNounAdjectiveOrModifier || c == ClassEnNounOrPastParticiple || c == ClassEnIngForm) {
            TExprWordEn* en = s.EnglishWord(k);
            if (first == last && c == ClassEnNounOrAdjective && w->AltWordClass == ClassEnNounOrEdForm) {
                w->SetWordClass(ClassEnNounSingular);
            } else if (k != last) {
                if (s.WordIs(k + 1, u"/") && k + 2 == last &&
                    s.WordClassInSet(last, ClassesOf<ClassEnNounSingular, ClassEnNounOrAdjective,
                                                     ClassEnNounOrModifier, ClassEnNounAdjectiveOrModifier,
                                                     ClassEnNounOrPastParticiple, ClassEnIngForm>)) {
                    // Two nouns around a slash are equals, so the first is not turned into a
                    // modifier.
                    makeNoun(k);
                } else if (s.WordHasFeature(k + 1, FeatProductCode) &&
                           (w->CapitalizedMark || w->SentenceStart)) {
                    // The capitalised name before a product code is the noun that the code
                    // describes. For a marked word the choice goes to AltWordClass, as in
                    // makeNoun.
                    if (en && en->ProvisionalMark && c == ClassEnNounOrAdjective)
                        en->AltWordClass = ClassEnNounOrVerb;
                    else
                        w->SetWordClass(ClassEnNounSingular);
                } else if (c == ClassEnNounOrModifier || c == ClassEnNounAdjectiveOrModifier) {
                    // A title before a name and a month before a number ("May 5") stay nouns.
                    // Before anything else the word is a modifier.
                    const bool noun =
                        (w->HasFeature(FeatTitle) && (s.WordHasFeature(k + 1, FeatFirstName) ||
                                                      s.WordHasFeature(k + 1, FeatNameRelated))) ||
                        (w->HasFeature(FeatMonthName) && s.IsCardinalNumber(k + 1));
                    w->SetWordClass(noun ? ClassEnNounSingular : ClassEnModifier);
                } else if (c == ClassEnNounOrPastParticiple) {
                    w->SetWordClass(ClassEnPastParticiple);
                } else if (c == ClassEnNounOrAdjective) {
                    makeAdjective(k);
                }
            } else {
                setLastWordClass(k, first, last);
            }
        } else if (c == ClassEnAdjective && k == last) {
            setLastWordClass(k, first, last);
        }
        // Comes last so that it overrides the class chosen above for these words.
        if (isAdverbialNoun(k) && !s.WordClassInSet(k, ProperNameClasses)) {
            if (k == last) {
                w->SetWordClass(ClassEnNounSingular);
                // With the mark left on, step 7 would put the old ambiguous class back over this
                // decision.
                if (TExprWordEn* en = s.EnglishWord(k)) en->ProvisionalMark = 0;
            } else {
                w->SetWordClass(ClassEnAdjective);
            }
        }
    }
    return true;
}

// Step 6.
bool TNounGroupBuilder::SetNumberGenderAndHead(TBaseExprGroup* group) {
    // Trims the group once more, then derives number, gender and head in that order. The head
    // comes last because setting it may change the number, which is written again afterwards.
    TBaseExprWords* words = s.GetWords();
    const auto cls = [&](int i) {
        return s.IsValidIndex(i) ? words->GetWord(i)->WordClass : TWordClass(ClassNotSet);
    };
    // 1. A leading "much", a trailing day name.
    if (s.WordInList(group->First, u"<much><too much>"_tags) && !s.WordCategoryIs(group->Last, CatNoun) &&
        !s.WordCategoryIs(group->Last, CatPronoun) && cls(group->Last) != ClassEnIngForm) {
        // "much" alone is no noun group. With words after it, it is only left out at the front.
        if (group->First == group->Last) return dropGroup(group);
        group->SetFirst(group->First + 1);
    }
    if (group->Last > group->First && s.WordHasFeature(group->Last, FeatDayName) &&
        s.WordClassInSet(group->Last - 1, NounLikeClasses))
        group->SetLast(group->Last - 1);
    // Read only after both cuts, as everything below relies on the final limits.
    const int first = group->First;
    const int last = group->Last;
    // 2. Walking back from the last word.
    int number = 0;
    // Looks for a word that fixes the number by itself and stops at the first noun or pronoun, so
    // words before it do not count. A number of 0 afterwards means that nothing was settled.
    for (int k = last; k >= first; --k) {
        TBaseExprWord* w = words->GetWord(k);
        if (s.WordInList(k, PluralWalkWords) || w->WordClass == ClassEnPluralPronoun) {
            number = 2;
            break;
        }
        if (k == last && s.WordInList(k, u"<this><it>"_tags)) {
            group->Gender = GroupGenderNeuter;
            break;
        }
        if (k == last && w->HasEntryOption(EntryOptionEnglishFeminine)) {
            number =
                (w->WordClass == ClassEnNounPlural || w->WordClass == ClassEnPluralNounOrThirdPerson) ? 2 : 1;
            // A feminine entry has its number taken from its own class here, so the class rules
            // below are skipped.
            break;
        }
        if (s.WordCategoryIs(k, CatNoun) || s.WordClassInSet(k, WalkStopClasses) ||
            ((s.WordCategoryIs(k, CatPronoun) || s.WordCategoryIs(k, CatDeterminer)) &&
             w->HasFeature(FeatUsedAsPronoun)))
            break;
    }
    // 3. The target gender of a determiner of code "55".
    if (group->Gender < 0) {
        for (int k = first; k <= last; ++k)
            if (!s.WordCategoryIs(k, CatNoun) &&
                words->GetWord(k)->Meanings.FindGrammarCode(CatDeterminer) == u"55"_s) {
                group->TargetGender = 1;
                break;
            }
    }
    // 4. The number.
    if (number == 0) {
        // Without a result from the walk, the class of the last word decides.
        const TWordClass c = cls(last);
        if (c == ClassEnNounPlural || c == ClassEnPluralNounOrThirdPerson ||
            c == ClassEnQuantityPronounOrDeterminer || c == ClassEnPluralPronoun) {
            number = 2;
        } else if (c == ClassEnCollectiveNoun && s.IsCardinalAboveOne(last - 1) && last - 1 >= first) {
            // A collective noun after a number above one is counted, so it becomes a plural noun.
            // The number must lie inside the group.
            words->GetWord(last)->SetWordClass(ClassEnNounPlural);
            number = 2;
        } else if (c == ClassEnGroupClosingPronoun || c == ClassEnPronounOrDeterminer) {
            // The number stays open, because such a pronoun can be singular or plural.
            number = 0;
        } else {
            number = 1;
        }
    }
    group->Number = number;
    // 5. The head.
    int head = last;
    if (last > first) {
        // In "two dozen eggs" (0 to 2) the head is "dozen" at 1, not the last word. The same holds
        // for a name before its product code and a noun before a file name or version.
        TBaseExprWord* before = words->GetWord(last - 1);
        if ((s.BaseFormIs(last - 1, u"dozen"_s) &&
             s.WordClassInSet(last - 1, ClassesOf<ClassEnNounSingular, ClassEnNounPlural>) &&
             cls(last) == ClassEnNounPlural) ||
            (s.WordHasFeature(last, FeatProductCode) && (before->CapitalizedMark || before->SentenceStart)) ||
            // A token that is not language names the thing before it: "the file report.pdf", "version
            // 2.4.1" (the file and its name, never a compound of the two).
            (s.WordHasFeature(last, FeatAddressToken) && s.WordCategoryIs(last - 1, CatNoun)) ||
            (s.WordInList(last, u"<B.C.><A.D.><A>"_tags) && s.WordCategoryIs(last - 1, CatNoun)))
            head = last - 1;
    }
    // A head before the last word heads the group: it is no noun used as a modifier ("two dozen eggs").
    if (head != last) words->GetWord(head)->ExcludeFeature(FeatNounModifier);
    s.SetGroupHead(head, false);
    // The head's own number would undo a plural or an open number the walk settled ("two dozen eggs"
    // stays plural); a plain singular gives way to the head's ("two" is plural).
    if (number != 1) group->Number = number;
    // The group still exists here. Only the early exit for a lone "much" has deleted it.
    return true;
}

// Step 7.
void TNounGroupBuilder::FinishGroups() {
    // Restores the real classes once no group will grow any more. The agreement between groups is
    // set only here, since it needs the group after "of", which did not exist yet when the
    // quantifier's own group was built.
    english::RestoreProvisionalClasses(s);
    TBaseExprWords* words = s.GetWords();
    for (int i = 0; i < words->GetCount(); ++i) {
        // In "some of the houses" the group "some" takes gender and number from the group at i +
        // 2, so it agrees like "houses".
        if (s.IsOneWordNounGroup(i) && s.WordInList(i, QuantifiersBeforeOf) && s.WordIs(i + 1, u"of") &&
            s.IsInNounGroup(i + 2)) {
            TBaseExprGroup* own = words->GetWord(i)->GetGroup();
            TBaseExprGroup* after = words->GetWord(i + 2)->GetGroup();
            own->Gender = after->Gender;
            own->IncludeFlag(GFlagChainGender2);
            // These words have a number of their own: "each of the houses" stays singular and
            // takes only the gender.
            if (!s.WordInList(i, u"<these><those><each><one>"_tags)) {
                own->Number = after->Number;
                own->IncludeFlag(GFlagChainNumber2);
            }
        }
        // The phrase may be one word of the list or three separate ones. In the second case the
        // mark goes on "host", and the group must start three words further on.
        if (s.WordIs(i, u"a host of") && s.IsInNounGroup(i + 1))
            words->GetWord(i)->AddFeature(FeatRelatedGenderForward);
        else if (s.WordIs(i, u"a") && s.WordIs(i + 1, u"host") && s.WordIs(i + 2, u"of") &&
                 s.IsInNounGroup(i + 3))
            words->GetWord(i + 1)->AddFeature(FeatRelatedGenderForward);
    }
}

} // namespace wf
