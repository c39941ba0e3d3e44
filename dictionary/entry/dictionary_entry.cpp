/*
 * Copies, queries and filters parsed entries. An entry owns lists of subentries and these own
 * lists of meanings, and list items can be shared between copies of an entry. Code that only looks
 * therefore goes through the const Items, and the non-const one is used where an item is to be
 * changed. The filters work in place and keep the order of what remains. AssignHomograph joins
 * copying and filtering and must give the same result as Assign followed by KeepHomograph.
 */
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/entry_homograph_copy.h"

#include "dictionary/grammar/code_answers.h"
#include "dictionary/grammar/grammar_codes.h"
#include "foundation/text/text_primitives.h"

#include <utility>

namespace wf {

// ---- Subentry ----

quint8 TTransDictionarySubentry::Category(int language) const {
    // The category is a pure function of the code and the language, and the passes ask it for the few
    // codes of a sentence's readings again and again.
    const auto classify = [&] { return ClassifyGrammarCode(Code, quint8(language), true, false); };
    // Codes that CellOf gives a cell share one static table for all threads. The others, for which
    // it returns a negative number, go to a table of the thread's own, so each thread classifies
    // such a code for itself.
    static TDigitCodeAnswers numbers;
    const int cell = TDigitCodeAnswers::CellOf(Code, language);
    if (cell >= 0) return numbers.Get(cell, classify);
    thread_local TCodeAnswers<quint8, 1024> kept;
    return kept.Get(Code, language, classify);
}

void TTransDictionarySubentry::Clear() {
    Code.clear();
    HomographLabel.clear();
    Label.clear();
    DisplayText.clear();
    Reflexive = RMarked = DMarked = false;
    Meanings.Clear();
    UserInfo.Reset();
}

// The copy constructor and operator= are deleted, so copies are made here, also for the lists
// through AssignItem. A new field needs a line both here and in Clear.
void TTransDictionarySubentry::Assign(const TTransDictionarySubentry& other) {
    if (&other == this) return;
    Code = other.Code;
    HomographLabel = other.HomographLabel;
    Label = other.Label;
    DisplayText = other.DisplayText;
    Reflexive = other.Reflexive;
    RMarked = other.RMarked;
    DMarked = other.DMarked;
    UserInfo = other.UserInfo;
    Meanings.Assign(other.Meanings);
}

// ---- Subentries ----

int TTransDictionarySubentries::Add(QStringView text, const QString& defaultCode,
                                    const TParseDictionary& dictionary) {
    TTransDictionarySubentry* subentry = AddItem();
    if (!subentry) return -1;
    const int index = Count() - 1;
    if (!text.isEmpty() || !defaultCode.isEmpty()) subentry->Parse(text, defaultCode, dictionary);
    return index;
}

int TTransDictionarySubentries::Insert(int index, QStringView text, const TParseDictionary& dictionary,
                                       const QString& defaultCode) {
    // An index outside 0..Count means the end: with 3 subentries both -1 and 7 become 3.
    if (index < 0 || index > Count()) index = Count();
    index = TSharedItemList::Insert(index);
    TTransDictionarySubentry* subentry = Items(index);
    if (subentry && (!text.isEmpty() || !defaultCode.isEmpty()))
        subentry->Parse(text, defaultCode, dictionary);
    return index;
}

bool TTransDictionarySubentries::Move(int from, int to) {
    return MoveListItem(*this, from, to);
}

// ---- Entry ----

void TTransDictionaryEntry::Clear() {
    Subentries.Clear();
    ExtraSubentries.Clear();
    Phrases.Clear();
    HeadwordBracket.clear();
    AuxText.clear();
    HeadwordTail.clear();
    Keyword.clear();
    BraceTags.clear();
    Modified = Edited = NoPriorityA = NoPriorityB = false;
    Features.reset();
}

namespace {

// A null text over a null one is not written (most entries have no bracket, tail, keyword, tags or
// auxiliary text).
void assignSideText(QString& to, const QString& from) {
    // Only null over null is skipped: a null text over a filled one is written, or the target
    // would keep its old text.
    if (!to.isNull() || !from.isNull()) to = from;
}

} // namespace

void TTransDictionaryEntry::Assign(const TTransDictionaryEntry& other) {
    if (&other == this) return;
    // Every field Clear would empty is written below (the lists' Assign replaces what they held): the
    // entry is not cleared first.
    Headword = other.Headword;
    Index = other.Index;
    assignSideText(HeadwordBracket, other.HeadwordBracket);
    assignSideText(HeadwordTail, other.HeadwordTail);
    assignSideText(Keyword, other.Keyword);
    assignSideText(BraceTags, other.BraceTags);
    assignSideText(AuxText, other.AuxText);
    DictionaryKind = other.DictionaryKind;
    Subentries.Assign(other.Subentries);
    ExtraSubentries.Assign(other.ExtraSubentries);
    Phrases.Assign(other.Phrases);
    Modified = other.Modified;
    Edited = other.Edited;
    Features = other.Features;
    NoPriorityB = other.NoPriorityB;
    NoPriorityA = other.NoPriorityA;
    Visible = other.Visible;
}

// ---- Queries ----

int TTransDictionaryEntry::IndexOfCode(QStringView code) const {
    for (int i = 0; i < Subentries.Count(); ++i)
        if (Subentries.Items(i)->Code == code) return i;
    return -1;
}

int TTransDictionaryEntry::IndexOfCodeInList(QStringView tagList) const {
    // The tag list holds codes in angle brackets, as in "<781><782>"; the first subentry whose
    // code matches wins.
    for (int i = 0; i < Subentries.Count(); ++i)
        if (IsWordInTagList(Subentries.Items(i)->Code, tagList, false, false)) return i;
    return -1;
}

int TTransDictionaryEntry::IndexOfCategory(int language, const CategorySet& categories) const {
    for (int i = 0; i < Subentries.Count(); ++i) {
        const quint8 category = Subentries.Items(i)->Category(language);
        // A category of CategoryCount or above is ruled out before it is used as a position in the
        // set.
        if (category < CategoryCount && categories.test(category)) return i;
    }
    return -1;
}

bool TTransDictionaryEntry::IsOnlyWholePhrase(int language) const {
    // The first subentry alone decides. The count is tested first because Items(0) of an empty
    // list is null.
    return Subentries.Count() > 0 && Subentries.Items(0)->Category(language) == CategoryWholePhrase;
}

// ---- Filters ----

void TTransDictionaryEntry::DeleteSubentriesInList(QStringView tagList) {
    // From last to first, so that a deletion moves only subentries already tested. The read
    // through as_const leaves shared subentries shared.
    for (int i = Subentries.Count() - 1; i >= 0; --i)
        if (IsWordInTagList(std::as_const(Subentries).Items(i)->Code, tagList, false, false))
            Subentries.Delete(i);
}

void AssignHomograph(TTransDictionaryEntry& target, const TTransDictionaryEntry& source, QStringView label) {
    bool found = false;
    for (int i = 0; i < source.Subentries.Count() && !found && !label.isEmpty(); ++i)
        found = source.Subentries.Items(i)->HomographLabel == label;
    // With no match KeepHomograph would change nothing, so everything is copied. An entry assigned
    // to itself must go this way too, since Clear below would empty the source.
    if (!found || &target == &source) {
        target.Assign(source);
        target.KeepHomograph(label);
        return;
    }
    // As Assign (keep the two in step), the subentries as KeepHomograph leaves them.
    target.Clear();
    // Clear does not touch Headword, Index, DictionaryKind and Visible, so they have to be written
    // here as well. It has emptied Subentries, to which the loop below appends.
    target.Headword = source.Headword;
    target.Index = source.Index;
    assignSideText(target.HeadwordBracket, source.HeadwordBracket);
    assignSideText(target.HeadwordTail, source.HeadwordTail);
    assignSideText(target.Keyword, source.Keyword);
    assignSideText(target.BraceTags, source.BraceTags);
    assignSideText(target.AuxText, source.AuxText);
    target.DictionaryKind = source.DictionaryKind;
    target.ExtraSubentries.Assign(source.ExtraSubentries);
    target.Phrases.Assign(source.Phrases);
    target.Modified = source.Modified;
    target.Edited = source.Edited;
    target.Features = source.Features;
    target.NoPriorityB = source.NoPriorityB;
    target.NoPriorityA = source.NoPriorityA;
    target.Visible = source.Visible;
    bool keeping = false;
    // With the labels "÷1", none, "÷2", none and "÷2" asked for, the first two are left out and
    // set Modified, as in KeepHomograph; the last two are added shared.
    for (int i = 0; i < source.Subentries.Count(); ++i) {
        const TTransDictionarySubentry* subentry = source.Subentries.Items(i);
        if (subentry->HomographLabel == label)
            keeping = true;
        else if (!subentry->HomographLabel.isEmpty())
            keeping = false;
        if (keeping)
            target.Subentries.AddShared(source.Subentries, i);
        else
            target.Modified = true;
    }
}

void TTransDictionaryEntry::KeepHomograph(QStringView label) {
    if (label.isEmpty()) return;
    bool found = false;
    for (int i = 0; i < Subentries.Count() && !found; ++i)
        found = std::as_const(Subentries).Items(i)->HomographLabel == label;
    // A label that no subentry has leaves the entry whole instead of emptying it.
    if (!found) return;
    // A subentry stays when it carries the label or follows a kept one without a label of its own.
    bool keeping = false;
    // The index moves on only past a kept subentry, as after Delete the next one stands at i.
    // Unlabelled subentries before the first labelled one go too, since keeping starts false.
    for (int i = 0; i < Subentries.Count();) {
        const QString& own = std::as_const(Subentries).Items(i)->HomographLabel;
        if (own == label)
            keeping = true;
        else if (!own.isEmpty())
            keeping = false;
        if (keeping) {
            ++i;
        } else {
            Subentries.Delete(i);
            Modified = true;
        }
    }
}

namespace {

// Deletes the meanings the test picks, last to first; a subentry is made the entry's own (copied when
// shared) only when it loses one.
template <class Test>
void deleteMeaningsWhere(TTransDictionarySubentries& subentries, Test test) {
    const TTransDictionarySubentries& reading = subentries;
    for (int s = 0; s < subentries.Count(); ++s)
        for (int m = reading.Items(s)->Meanings.Count() - 1; m >= 0; --m)
            if (test(*reading.Items(s)->Meanings.Items(m))) subentries.Items(s)->Meanings.Delete(m);
}

} // namespace

void TTransDictionaryEntry::DeleteHiddenMeanings() {
    deleteMeaningsWhere(Subentries,
                        [](const TTransDictionaryMeaning& meaning) { return meaning.ProductHidden; });
}

void TTransDictionaryEntry::DeleteMarkedMeanings() {
    deleteMeaningsWhere(Subentries, [](const TTransDictionaryMeaning& meaning) {
        return meaning.Excluded || meaning.Hidden;
    });
}

void TTransDictionaryEntry::FilterForDirection(int direction) {
    // Directions other than 0 and 1 leave the entry as it is.
    if (direction == 0) {
        DeleteSubentriesInList(u"<781><782><783><784><785><786>");
    } else if (direction == 1) {
        const int cut = IndexOfCode(u"Ą");
        // With the codes "1", "Ą", "5" cut is 1, and deleting from the end until one subentry is
        // left removes "Ą" and all that follows it.
        if (cut >= 0)
            while (Subentries.Count() > cut)
                Subentries.Delete(Subentries.Count() - 1);
        DeleteSubentriesInList(u"<=><Ą><91><92><93><94><95><96><391><392><395>");
    }
}

} // namespace wf
