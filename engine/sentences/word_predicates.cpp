// The word questions of the rule passes: grammar class and category, text and base form against tag
// lists, features and compound runs, walks and searches over the sentence, the punctuation between words
// and the category dictionaries. A test on an index outside the sentence answers false and changes
// nothing; a search that runs off the sentence answers -1 backwards and count forwards.
#include "engine/sentences/base_expression.h"

#include "dictionary/archive/small_dictionaries.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <QVarLengthArray>

#include <cstring>

namespace wf {

namespace {

// "<" + text + ">" on the stack for ordinary texts.
using TagBuffer = QVarLengthArray<QChar, 64>;

// The returned view points into buffer, so it holds only while the caller keeps buffer alive and
// does not change it. For "cat" the buffer grows to 5 characters, "<cat>"; an empty text gives
// "<>".
QStringView oneItemList(QStringView text, TagBuffer& buffer) {
    buffer.resize(text.size() + 2);
    buffer[0] = u'<';
    std::copy(text.begin(), text.end(), buffer.begin() + 1);
    buffer[buffer.size() - 1] = u'>';
    return QStringView(buffer.constData(), buffer.size());
}

// The tag-list test of a word's text, with the accent folding of a Russian sentence.
bool textInList(QStringView text, QStringView list, bool ignoreCase, bool ignoreNumber, int language) {
    // Both sides are folded, so an accent written in only one of them does not prevent a match.
    // The folding makes new strings of the text and of the whole list at each call, which is why
    // the other languages skip it.
    if (language == LanguageRussian)
        return IsWordInTagList(RemoveAccents(text.toString(), LanguageRussian),
                               RemoveAccents(list.toString(), LanguageRussian), ignoreCase, ignoreNumber);
    return IsWordInTagList(text, list, ignoreCase, ignoreNumber);
}

// textInList(text, "<" + item + ">"): out of line, so that the callers' quick paths keep a small frame.
[[gnu::noinline]] bool textIsItem(QStringView text, QStringView item, bool ignoreCase, bool ignoreNumber,
                                  int language) {
    // The buffer belongs to this frame and outlives the call below, which is as long as the list
    // view made from it is needed.
    TagBuffer buffer;
    return textInList(text, oneItemList(item, buffer), ignoreCase, ignoreNumber, language);
}

// Whole texts are compared with case and number as written; only the accents of a Russian sentence
// are set aside.
bool textEquals(const QString& a, const QString& b, int language) {
    if (language == LanguageRussian)
        return RemoveAccents(a, LanguageRussian) == RemoveAccents(b, LanguageRussian);
    return a == b;
}

} // namespace

// ---- grammar class and category ----

bool TBaseExpression::AltWordClassIs(int i, TWordClass wordClass) {
    const TBaseExprWord* word = validWord(i);
    return word && word->AltWordClass == wordClass;
}

bool TBaseExpression::InitialWordClassIs(int i, TWordClass wordClass) {
    const TBaseExprWord* word = validWord(i);
    return word && word->InitialWordClass == wordClass;
}

// Asks what the word's class could allow according to the word type table, not which category the
// word now has. A class without a code allows nothing.
bool TBaseExpression::WordClassAllowsCategory(int i, TCategory category) {
    if (!IsValidIndex(i)) return false;
    const int wordClass = ClassCode(listWord(i)->WordClass);
    if (wordClass < 0) return false;
    // The cap comes before the cast because quint16 would wrap: a code of 0x10001 would turn into
    // 1 and read the features of another class, while capped it becomes 0xFFFF.
    return InSet(WordTypeFeatures(quint16(qMin(wordClass, 0xFFFF)), SourceLanguage), category);
}

bool TBaseExpression::WordClassAllowsAnyCategory(int i, const TCategorySet& set) {
    if (!IsValidIndex(i)) return false;
    const int wordClass = ClassCode(listWord(i)->WordClass);
    if (wordClass < 0) return false;
    // One shared category is enough; an empty set shares none and answers false.
    return (WordTypeFeatures(quint16(qMin(wordClass, 0xFFFF)), SourceLanguage) & set).any();
}

bool TBaseExpression::WordClassInSetNotInList(int i, const TWordClassSet& set, QStringView list,
                                              bool ignoreCase, bool ignoreNumber) {
    // The class test also guards the index. WordInList answers false outside the sentence, so its
    // negation alone would be true there.
    return WordClassInSet(i, set) && !WordInList(i, list, ignoreCase, ignoreNumber);
}

// ---- text and base form ----

bool TBaseExpression::WordInList(int i, QStringView list, bool ignoreCase, bool ignoreNumber) {
    const TBaseExprWord* word = validWord(i);
    if (!word) return false;
    const QString& text = word->Text;
    // Takes the same test as textInList does for these languages, only without the extra step, so
    // a change to one path has to be made in the other.
    if (SourceLanguage != LanguageRussian) return IsWordInTagList(text, list, ignoreCase, ignoreNumber);
    return textInList(text, list, ignoreCase, ignoreNumber, SourceLanguage);
}

// The language is fixed here, so callers test SourceLanguage first; wordInListAny and
// baseFormInListAny come here only for a Russian sentence.
bool TBaseExpression::russianTextInList(const QString& text, QStringView list, bool ignoreCase,
                                        bool ignoreNumber) {
    return textInList(text, list, ignoreCase, ignoreNumber, LanguageRussian);
}

// The caller has already found the word, so found must not be null. Lengths decide most cases
// before the full comparison, but only while number counts: with ignoreNumber a word of another
// length may still match.
bool TBaseExpression::wordIsOther(const TBaseExprWord* found, QStringView text, bool ignoreCase,
                                  bool ignoreNumber) {
    const QString& word = found->Text;
    if (SourceLanguage != LanguageRussian) {
        // IsWordTagItem's answers without the call where the word is taken as it is (see WordIs).
        if (!ignoreNumber) {
            // With the text "cat", the word "cats" (4 against 3) is refused at once and "cow" (3
            // against 3) goes to the full comparison. A shorter word such as "a" against "a><b" (1
            // against 4) goes on only if mayBeShorterUnit lets it.
            const qsizetype n = word.size();
            if (n > text.size()) return false;
            if (n == text.size()) return IsWordTagItem(word, text, ignoreCase, false);
            if (!mayBeShorterUnit(n, text)) return false;
        }
        return IsWordTagItem(word, text, ignoreCase, ignoreNumber);
    }
    // A Russian text cannot be judged by length first, since folding may change the length of
    // either side; it goes through the one-item list instead.
    return textIsItem(word, text, ignoreCase, ignoreNumber, SourceLanguage);
}

bool TBaseExpression::wordIsAny(int i, QStringView text, bool ignoreCase, bool ignoreNumber) {
    const TBaseExprWord* word = validWord(i);
    if (!word) return false;
    if (ignoreCase || ignoreNumber || SourceLanguage == LanguageRussian)
        return wordIsOther(word, text, ignoreCase, ignoreNumber);
    // Reached only when case and number both count and no folding is needed, so the text can be
    // compared exactly as it stands.
    return wordIsAsWritten(word->Text, text);
}

bool TBaseExpression::wordInListAny(int i, const TTagList& list, bool ignoreCase, bool ignoreNumber) {
    const TBaseExprWord* word = validWord(i);
    if (!word) return false;
    // The prepared list is not folded, so a Russian word is tested against the list's text, where
    // both sides lose their accents.
    if (SourceLanguage == LanguageRussian) return russianTextInList(word->Text, list, ignoreCase, ignoreNumber);
    return list.Contains(word->Text, ignoreCase, ignoreNumber);
}

bool TBaseExpression::baseFormInListAny(int i, const TTagList& list) {
    const TBaseExprWord* word = validWord(i);
    if (!word) return false;
    // Case and number both count for a base form, as in BaseFormInList.
    if (SourceLanguage == LanguageRussian) return russianTextInList(word->BaseForm, list, false, false);
    return list.Contains(word->BaseForm);
}

// Serves the exact comparison only, as both ignore flags are passed as false. The length test is a
// cheap filter; IsWordTagItem gives the real answer.
bool TBaseExpression::wordIsShorterUnit(const QString& word, QStringView text) {
    // A shorter word is the text only as a unit of a text holding brackets ("a><b") where they allow one.
    if (!mayBeShorterUnit(word.size(), text)) return false;
    return IsWordTagItem(word, text, false, false);
}

// The text is cut at blanks and one matching part is enough: "New York" is found by a list holding
// only <York>. WordInList would need the whole text as an item.
bool TBaseExpression::WordPartInList(int i, QStringView list, bool ignoreCase, bool ignoreNumber) {
    if (!IsValidIndex(i)) return false;
    const QString& text = listWord(i)->Text;
    if (SourceLanguage == LanguageRussian)
        return IsAnyTokenInTagList(RemoveAccents(text, LanguageRussian),
                                   RemoveAccents(list.toString(), LanguageRussian),
                                   ignoreCase, u" ", ignoreNumber);
    return IsAnyTokenInTagList(text, list, ignoreCase, u" ", ignoreNumber);
}

bool TBaseExpression::WordFirstPartInList(int i, QStringView list, bool ignoreCase, bool ignoreNumber) {
    if (!IsValidIndex(i)) return false;
    // Trimming comes before the search for a blank; otherwise " New York" would have its first
    // blank at 0 and give an empty part instead of "New". The view refers to the word's own text,
    // so nothing is copied.
    QStringView text = QStringView(listWord(i)->Text).trimmed();
    const qsizetype blank = text.indexOf(u' ');
    if (blank >= 0) text = text.first(blank);
    return textInList(text, list, ignoreCase, ignoreNumber, SourceLanguage);
}

// Joins n words with single blanks and looks for the result as one item: i = 4 and n = 3 test
// words 4, 5 and 6 as "a b c". Case and number count.
bool TBaseExpression::WordSequenceInList(int i, int n, QStringView list) {
    TBaseExprWords* words = wordList();
    // The run starts on a word of the sentence; words past the end give the placeholder's empty text.
    // The blanks alone of a longer run could not fit in any item.
    if (!IsValidIndex(i) || n > list.size()) return false;
    QString joined;
    for (int k = 0; k < n; ++k) {
        // A blank is added even before an empty placeholder text, so a run of 2 starting on the
        // last word "end" is tested as "end " with the blank kept.
        if (k > 0) joined += u' ';
        joined += words->GetWord(i + k)->Text;
    }
    return textInList(joined, list, false, false, SourceLanguage);
}

// Compares the words from i onwards with texts one by one. An empty list of texts is true for any
// valid i, and an empty text at the end of the list matches the place after the last word.
bool TBaseExpression::WordsAre(int i, const QStringList& texts) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWords* words = wordList();
    for (int k = 0; k < texts.size(); ++k) {
        // Words past the end are the placeholder word, whose text is empty.
        if (!textEquals(words->GetWord(i + k)->Text, texts[k], SourceLanguage)) return false;
    }
    return true;
}

bool TBaseExpression::russianBaseFormIs(const TBaseExprWord* word, const QString& text) {
    return textEquals(word->BaseForm, text, LanguageRussian);
}

bool TBaseExpression::BaseFormInList(int i, QStringView list) {
    const TBaseExprWord* word = validWord(i);
    return word && textInList(word->BaseForm, list, false, false, SourceLanguage);
}

bool TBaseExpression::LeadingTextInList(int i, QStringView list) {
    // The leading text is compared as written in every language; no accents are folded here.
    return IsValidIndex(i) && IsWordInTagList(listWord(i)->LeadingText, list, false, false);
}

// ---- features and compounds ----

bool TBaseExpression::WordHasAllFeatures(int i, const FeatureSet& set) {
    return IsValidIndex(i) && wordList()->WordAt(i)->HasAllFeatures(set);
}

bool TBaseExpression::WordHasAnyFeature(int i, const FeatureSet& set) {
    return IsValidIndex(i) && wordList()->WordAt(i)->HasAnyFeature(set);
}

// Walks left to the start of the compound holding i; a word outside any compound is its own first
// part.
int TBaseExpression::GetCompoundFirst(int i) {
    if (!IsCompoundPart(i)) return i;
    int r = i;
    // Either mark separates two compounds standing side by side. With parts 3 to 5 and 6 to 8, a
    // walk from 7 reaches 6 and stops there if 6 is marked first or if 5 is marked last.
    while (!WordHasFeature(r, FeatSplitFirstPart) && IsCompoundPart(r - 1) &&
           !WordHasFeature(r - 1, FeatSplitLastPart))
        --r;
    return r;
}

int TBaseExpression::GetCompoundLast(int i) {
    if (!IsCompoundPart(i)) return i;
    int r = i;
    // The mirror of GetCompoundFirst: the walk stops on a word marked last, before a word marked
    // first, or where the compound parts end.
    while (!WordHasFeature(r, FeatSplitLastPart) && IsCompoundPart(r + 1) &&
           !WordHasFeature(r + 1, FeatSplitFirstPart))
        ++r;
    return r;
}

bool TBaseExpression::IsHyphenCompound(int i) {
    if (!IsCompoundPart(i)) return false;
    const int first = GetCompoundFirst(i);
    // The compound must have exactly three parts with the hyphen in the middle: "well", "-",
    // "known" at 4, 5 and 6 give first 4 and last 6. A longer run such as "a-b-c" with five parts
    // fails.
    return GetCompoundLast(i) == first + 2 && WordIs(first + 1, QStringLiteral("-"));
}

bool TBaseExpression::IsHyphenCompoundWord(int i) {
    if (!IsCompoundPart(i)) return false;
    const int first = GetCompoundFirst(i);
    // The end is sought from the first part here. That walk passes through i, since both walks
    // stop at the same marks, so the answer agrees with IsHyphenCompound.
    return GetCompoundLast(first) == first + 2 && WordIs(first + 1, QStringLiteral("-"));
}

// Only the nearest word to the left that has any of the features, or that starts a clause, can be
// the answer; i itself is tested too.
int TBaseExpression::FindFeaturesBackward(int i, const FeatureSet& set) {
    for (int r = i; IsValidIndex(r); --r) {
        TBaseExprWord* word = wordList()->WordAt(r);
        // The walk does not go past a partial match: for a set of two features, a word with just
        // one of them gives -1 even if the word before it has both. A clause start is still tested
        // itself before the search gives up.
        if (word->HasAnyFeature(set) || word->HasFeature(FeatClauseStart))
            return word->HasAllFeatures(set) ? r : -1;
    }
    return -1;
}

void TBaseExpression::AddPersonFeatures(int i) {
    if (!IsValidIndex(i)) return;
    TBaseExprWord* word = wordList()->WordAt(i);
    // A word already marked as person or thing keeps its features, so a second call changes
    // nothing.
    if (word->HasFeature(FeatPerson) || word->HasFeature(FeatThing)) return;
    const QString code = word->Meanings.FindGrammarCode(word->Category);
    if (code.isEmpty()) return;
    const FeatureSet set = LettersToFeatureSet(code, SourceLanguage, true);
    // The code found for the word's present category counts only if it says person or thing, but
    // then all its features are added, not just these two. Category must therefore be settled
    // before this call.
    if (InSet(set, FeatPerson) || InSet(set, FeatThing)) word->IncludeFeatures(set);
}

// ---- walks ----

int TBaseExpression::SkipCategories(int i, const TCategorySet& set, bool backward) {
    const int step = backward ? -1 : 1;
    while (WordCategoryInSet(i, set))
        i += step;
    return i;
}

int TBaseExpression::SkipWordClasses(int i, const TWordClassSet& set, bool backward) {
    const int step = backward ? -1 : 1;
    while (WordClassInSet(i, set))
        i += step;
    return i;
}

int TBaseExpression::SkipWordsInList(int i, QStringView list, bool backward) {
    const int step = backward ? -1 : 1;
    while (WordInList(i, list))
        i += step;
    return i;
}

// For a group at 5 to 7 the forward walk goes on at 8. The backward walk goes on at 3, as 4 holds
// the preposition. Groups that meet this way are passed in one call.
int TBaseExpression::SkipPrepositionalGroups(int i, bool backward) {
    // Backwards the walk also passes the preposition standing before the group.
    while (IsInPrepositionalGroup(i))
        i = backward ? GetGroupFirst(i) - 2 : GetGroupLast(i) + 1;
    return i;
}

int TBaseExpression::SkipVerbGroups(int i, bool backward) {
    // No preposition has to be passed here, so a verb group at 5 to 7 leads back to 4 and not to
    // 3.
    while (IsInVerbGroup(i))
        i = backward ? GetGroupFirst(i) - 1 : GetGroupLast(i) + 1;
    return i;
}

// ---- searches ----

int TBaseExpression::FindOutputWord(int i, bool backward) {
    const int step = backward ? -1 : 1;
    // Word i is tested first, and an index already outside the sentence comes back unchanged.
    while (IsValidIndex(i) && !wordList()->WordAt(i)->ProducesOutput)
        i += step;
    return i;
}

int TBaseExpression::FindCategoryInSet(int i, const TCategorySet& set, bool backward) {
    const int step = backward ? -1 : 1;
    // Here the index test is what ends the loop at the edge. The category test is false outside
    // the sentence, so its negation alone would keep the walk going without end, unlike in
    // SkipCategories.
    while (IsValidIndex(i) && !WordCategoryInSet(i, set))
        i += step;
    return i;
}

// With stopAtClause the result may be a valid index whose word is not in the set, because the
// clause limit ended the walk. The caller has to test the class again before treating the result
// as a find.
int TBaseExpression::FindWordClassInSet(int i, const TWordClassSet& set, bool backward, bool stopAtClause) {
    if (!stopAtClause) {
        const int step = backward ? -1 : 1;
        while (IsValidIndex(i) && !WordClassInSet(i, set))
            i += step;
        return i;
    }
    if (backward) {
        // Each word reached by a step that opens a clause ends the walk untested.
        if (!IsValidIndex(i) || WordClassInSet(i, set)) return i;
        // The start word was tested for its class only, so a clause start at i does not stop the
        // walk: from word 5 opening a clause it goes on to 4.
        for (int r = i - 1;; --r) {
            if (!IsValidIndex(r)) return r;
            if (WordHasFeature(r, FeatClauseStart) || WordClassInSet(r, set)) return r;
        }
    }
    // Forwards the last word of the clause ends the walk even when it fails; the last clause of the
    // sentence ends at its last word too.
    for (int r = i;; ++r) {
        if (!IsValidIndex(r) || WordClassInSet(r, set)) return r;
        // The limit is looked at for the start word as well, so a search begun on the last word of
        // a clause returns that word at once.
        if (IsClauseEnd(r)) return r;
    }
}

int TBaseExpression::FindWordInList(int i, QStringView list, bool backward, bool ignoreCase,
                                    bool ignoreNumber) {
    const int step = backward ? -1 : 1;
    while (IsValidIndex(i) && !WordInList(i, list, ignoreCase, ignoreNumber))
        i += step;
    return i;
}

int TBaseExpression::FindBaseFormInList(int i, QStringView list, bool backward) {
    const int step = backward ? -1 : 1;
    while (IsValidIndex(i) && !BaseFormInList(i, list))
        i += step;
    return i;
}

int TBaseExpression::FindWordWithFeatures(int i, const FeatureSet& set, bool backward) {
    const int step = backward ? -1 : 1;
    while (IsValidIndex(i) && !WordHasAllFeatures(i, set))
        i += step;
    return i;
}

// ---- text between words ----

namespace {

// The texts between words are short and the text asked is mostly one mark (","): a plain walk for it.
bool betweenTextHas(const QString& text, const QString& s) {
    // The callers turn away an empty s first: front needs a character, and contains finds an empty
    // text in every text.
    return s.size() == 1 ? textmatch::hasChar(text, s.front()) : text.contains(s);
}

} // namespace

bool TBaseExpression::TextBeforeContains(int i, const QString& s) {
    TBaseExprWords* words = wordList();
    if (s.isEmpty() || !words) return false;
    // The text between two words can be held by either neighbour, as Before of word i or After of
    // word i - 1, so both are asked. For i = 0 the second request is for index -1, which
    // GetBeforeAfter has to accept.
    return betweenTextHas(words->GetBeforeAfter(i).Before, s) ||
           betweenTextHas(words->GetBeforeAfter(i - 1).After, s);
}

bool TBaseExpression::TextAfterContains(int i, const QString& s) {
    TBaseExprWords* words = wordList();
    if (s.isEmpty() || !words) return false;
    // The same gap seen from the left: After of word i or Before of the next word, whose index
    // equals the count when i is the last word.
    return betweenTextHas(words->GetBeforeAfter(i).After, s) ||
           betweenTextHas(words->GetBeforeAfter(i + 1).Before, s);
}

bool TBaseExpression::SentenceEndContains(const QString& s) {
    TBaseExprWords* words = wordList();
    if (s.isEmpty() || !words) return false;
    // The texts after the sentence are short and the text asked is mostly one mark ("?"): a plain walk.
    auto has = [&s](const QString& text) {
        if (s.size() != 1) return text.contains(s);
        const char16_t mark = s.front().unicode();
        for (QChar ch : text)
            if (ch.unicode() == mark) return true;
        return false;
    };
    // The closing marks may stand after the last word or in the text kept for the whole sentence,
    // and one of them is enough.
    return has(words->GetBeforeAfter(words->GetCount() - 1).After) || has(words->TextAfter);
}

bool TBaseExpression::SentenceEndHasAnyChar(const QString& chars) {
    TBaseExprWords* words = wordList();
    if (!words) return false;
    const QString& after = words->GetBeforeAfter(words->GetCount() - 1).After;
    // One character of chars found in either text is enough. Empty chars run no loop and answer
    // false, so they need no test of their own.
    for (QChar c : chars)
        if (after.contains(c) || words->TextAfter.contains(c)) return true;
    return false;
}

// ---- category dictionaries ----

bool TBaseExpression::TextInCategory(const QString& text, const QString& category) {
    if (!Subset || text.isEmpty()) return false;
    if (Subset->SourceCategories && Subset->SourceCategories->HasCategory(category, text)) return true;
    return Subset->CommonCategories && Subset->CommonCategories->HasCategory(category, text);
}

quint64 TBaseExpression::TextCategories(const QString& text, std::span<const QString> categories,
                                        bool callerKeeps) {
    if (!Subset || text.isEmpty()) return 0;
    // Both dictionaries get the same categories in the same order, so their answers can be joined
    // with OR. The result is a single quint64 and has room for at most 64 answers.
    quint64 answers = 0;
    if (Subset->SourceCategories)
        answers = Subset->SourceCategories->HasCategories(categories, text, callerKeeps);
    if (Subset->CommonCategories)
        answers |= Subset->CommonCategories->HasCategories(categories, text, callerKeeps);
    return answers;
}

// Remembers by the address of the characters, not by their content, whether a text is in no
// category at all. An answer stays until its slot is overwritten, so the dictionaries must not
// gain entries while the memo is in use.
bool TNoCategoryMemo::InNone(const QString& text, TTransCategoriesDictionary* source,
                             TTransCategoriesDictionary* common) {
    // A text without a counted buffer of its own, such as a QStringLiteral, is not kept alive by a
    // copy. Its address could later hold other characters, so it is looked up each time and never
    // stored.
    if (!text.data_ptr().isMutable())
        return (!source || source->InNoCategory(text)) && (!common || common->InNoCategory(text));
    const auto address = reinterpret_cast<std::uintptr_t>(text.constData());
    // The multiplication spreads nearby addresses, and the shift by 58 keeps the top 6 bits, a
    // number from 0 to 63, before the remainder picks the slot.
    TSlot& slot = m_slots[std::size_t((address * 0x9e3779b97f4a7c15ULL) >> 58) % Slots];
    // Equal address and size mean equal text because the slot holds a shared copy: the buffer
    // cannot be freed or changed in place meanwhile. The dictionaries are compared too, so an
    // answer for another pair is not reused.
    if (slot.Text.constData() == text.constData() && slot.Text.size() == text.size() && slot.Source == source &&
        slot.Common == common)
        return slot.None;
    const bool none = (!source || source->InNoCategory(text)) && (!common || common->InNoCategory(text));
    // Storing text takes the reference that keeps its address valid for later comparisons. Two
    // texts falling on one slot only replace each other, which costs a new lookup but not a wrong
    // answer.
    slot = {text, source, common, none};
    return none;
}

// A base form the analysis's memo finds in no category answers false (0) without asking the dictionaries
// about the category.
bool TBaseExpression::baseFormInNoCategory(const QString& form) {
    // Russian is left out because the lookups there use the form without accents, while the memo
    // would test the form as it stands. False means only that nothing is ruled out, so the caller
    // must still ask the dictionaries.
    return NoCategoryMemo && Subset && SourceLanguage != LanguageRussian && !form.isEmpty() &&
           NoCategoryMemo->InNone(form, Subset->SourceCategories.get(), Subset->CommonCategories.get());
}

quint64 TBaseExpression::BaseFormCategories(int i, std::span<const QString> categories) {
    if (!IsValidIndex(i)) return 0;
    const QString& form = listWord(i)->BaseForm;
    // Being in no category settles all the questions at once, so the empty mask is already the
    // full answer.
    if (baseFormInNoCategory(form)) return 0;
    return TextCategories(SourceLanguage == LanguageRussian ? RemoveAccents(form, LanguageRussian) : form,
                          categories);
}

bool TBaseExpression::BaseFormInCategory(int i, const QString& category) {
    if (!IsValidIndex(i)) return false;
    const QString& form = listWord(i)->BaseForm;
    if (baseFormInNoCategory(form)) return false;
    return TextInCategory(SourceLanguage == LanguageRussian ? RemoveAccents(form, LanguageRussian) : form,
                          category);
}

// Tests the text as it stands in the sentence rather than the base form, and goes to the
// dictionaries directly because the memo is asked about base forms only.
bool TBaseExpression::WordInCategory(int i, const QString& category) {
    if (!IsValidIndex(i)) return false;
    const QString& text = listWord(i)->Text;
    return TextInCategory(SourceLanguage == LanguageRussian ? RemoveAccents(text, LanguageRussian) : text,
                          category);
}

// ---- other word tests ----

bool TBaseExpression::IsUnknownCapitalized(int i) {
    if (!IsValidIndex(i)) return false;
    TBaseExprWord* word = listWord(i);
    // A word with even one meaning is known, however it is written, so the case pattern matters
    // only for words without meanings.
    if (word->Meanings.GetCount() > 0) return false;
    const int pattern = GetCasePattern(word->Text);
    return pattern == CaseCapitalized || pattern == CaseTitle;
}

bool TBaseExpression::HasFixedOutput(int i) {
    TBaseExprWord* word = listWord(i);
    // One of the four conditions is enough. A word that produces no output counts as fixed too, as
    // do the two rule marks and a rendering already stored in the word.
    return word->ProducesOutput == 0 || word->HasFeature(FeatRenderingFixedByRule) ||
           word->HasFeature(FeatTranslationSetByRule) || !word->FixedRendering.isEmpty();
}

} // namespace wf
