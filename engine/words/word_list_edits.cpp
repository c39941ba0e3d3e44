// The word list's operations that add, insert, split and delete words, and the small ones on texts and
// features around them.
#include "engine/words/base_expr_words.h"

#include "dictionary/sets/dictionaries_subset.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"

namespace wf {

namespace {

bool hasWordCharacter(const QString& text, int language) {
    for (QChar ch : text)
        if (IsWordOrJoinerChar(ch, language)) return true;
    return false;
}

} // namespace

// Without a subset, a not-translated list or a text the answer is false, so AddWord then treats
// the word as an ordinary one.
bool TBaseExprWords::isDoNotTranslate(const QString& text, bool withFlags) const {
    if (!Subset || !Subset->NotTranslatedWords || text.isEmpty()) return false;
    return Subset->NotTranslatedWords->IsListed(text, withFlags) != 0;
}

// Words and Punctuation are parallel: each word's texts before and after sit at the same index, so
// a word is pushed together with its record. An empty text adds nothing, not even its before and
// after.
void TBaseExprWords::AddWord(const QString& text, const QString& before, const QString& after,
                             const QString& sourceToken, bool sentenceStart, int startPos, int endPos,
                             const FeatureSet& features) {
    if (text.isEmpty()) return;
    // A forced word and every token of these three source languages skip the character test below,
    // so a lone punctuation token can become a word of its own there.
    const bool forcedWord = InSet(features, FeatWordWithoutWordChars);
    const bool anyToken = SourceLanguage == LanguageChinese || SourceLanguage == LanguageJapanese ||
                          SourceLanguage == LanguageArabic;
    if (!forcedWord && !anyToken && !hasWordCharacter(text, SourceLanguage)) {
        // Punctuation only: glued, with its own texts, after the last word (or before the sentence).
        const QString glued = before + text + after;
        if (GetCount() == 0)
            TextBefore += glued;
        else
            Punctuation.back()->After += glued;
        return;
    }
    std::unique_ptr<TBaseExprWord> created = newWord();
    auto record = std::make_unique<TBeforeAfter>(SourceLanguage, TargetLanguage);
    record->Before = before;
    record->After = after;
    TBaseExprWord* word = created.get();
    word->IndexHint = GetCount();
    Words.push_back(std::move(created));
    Punctuation.push_back(std::move(record));
    word->WordList = this;
    word->SentenceStart = sentenceStart ? 1 : 0;
    word->StartPos = startPos;
    word->EndPos = endPos;
    word->SourceToken = sourceToken;
    word->SetGroup(GetEmptyGroup());
    word->IncludeFeatures(features);
    // Text in front of the sentence lives in TextBefore, so the first word hands its Before over
    // and keeps none. If "(" was glued earlier and the first word comes with Before " ",
    // TextBefore becomes "( ".
    if (GetCount() == 1) {
        word->AddFeature(FeatClauseStart);
        TextBefore += Punctuation.back()->Before;
        Punctuation.back()->Before.clear();
    }
    // The early return skips SetText and the base-form test: a word listed as written needs
    // neither.
    if (forcedWord || isDoNotTranslate(text, false)) {
        word->IncludeFeatures(DoNotTranslateFeatures());
        word->AssignText(text);
        return;
    }
    word->SetText(text);
    // The base form is read after SetText. A word listed through it gets the same features as one
    // listed by its text, but has already been through SetText, so its meanings are cleared here.
    if (!word->BaseForm.isEmpty() && word->BaseForm != word->Text && isDoNotTranslate(word->BaseForm, true)) {
        word->IncludeFeatures(DoNotTranslateFeatures());
        word->Meanings.Clear();
    }
}

// An index equal to the word count appends. The new word gets one blank beside it, and the bounds
// of the groups at or after it are shifted so that they still cover the same words.
bool TBaseExprWords::InsertWord(int index, const QString& text, const QString& sourceToken,
                                bool widenPrecedingGroup, bool joinGroupAtIndex, bool takeFirstWordMark) {
    if (index < 0 || index > GetCount()) return false;
    std::unique_ptr<TBaseExprWord> created = newWord();
    TBaseExprWord* word = created.get();
    word->IndexHint = index;
    Words.insert(Words.begin() + index, std::move(created));
    Punctuation.insert(Punctuation.begin() + index,
                       std::make_unique<TBeforeAfter>(SourceLanguage, TargetLanguage));
    word->SetGroup(GetEmptyGroup());
    word->SetText(text);
    word->SourceToken = sourceToken;
    TBaseExprWord* next = WordAt(index + 1);
    // The clause-start feature moves rather than being copied, so the clause keeps a single first
    // word.
    if (takeFirstWordMark && next && next->HasFeature(FeatClauseStart)) {
        next->ExcludeFeature(FeatClauseStart);
        word->AddFeature(FeatClauseStart);
    }
    // The blank goes to the side that lacks one. If the word before ends in a blank, the new word
    // supplies the one after it; if that blank sits in the next word's Before instead, the new
    // word brings its own in front. Either way "a b" becomes "a new b".
    if (index > 0 && !Punctuation[size_t(index - 1)]->After.endsWith(u' '))
        Punctuation[size_t(index)]->Before = QStringLiteral(" ");
    else
        Punctuation[size_t(index)]->After = QStringLiteral(" ");
    if (index == 0 && next) {
        word->SentenceStart = next->SentenceStart;
        next->SentenceStart = 0;
    }
    // The group the new word joins, if any: the one starting at it (asked to), else the one ending just
    // before it (asked to), else the one around it.
    TBaseExprGroup* joined = nullptr;
    for (const auto& group : Groups)
        if (group->First == index && joinGroupAtIndex) joined = group.get();
    if (!joined)
        for (const auto& group : Groups)
            if (group->Last + 1 == index && widenPrecedingGroup) joined = group.get();
    if (!joined)
        for (const auto& group : Groups)
            if (group->First < index && group->Last >= index) joined = group.get();
    // The joined group grows at its end; others starting at or after the index shift whole.
    // Inserting at 2 turns a group 2..4 into 2..5 when it is joined and into 3..5 when it is not.
    // Groups ending before the index stay.
    for (const auto& group : Groups) {
        if (group.get() == joined) {
            ++group->Last;
        } else if (group->First >= index) {
            ++group->First;
            ++group->Last;
        }
    }
    if (joined) word->SetGroup(joined);
    return true;
}

// Returns the index of the last part, i itself when there is nothing to split, and -1 for an
// invalid index. A caller walking the list can go on from the returned index.
int TBaseExprWords::SplitAtSpaces(int i) {
    TBaseExprWord* word = WordAt(i);
    if (!word) return -1;
    const QString text = word->Text;
    if (!text.contains(u' ')) return i;
    // The parts with their offsets in the text and the blanks after each.
    struct Part {
        QString text;
        int offset;
        QString blanks;
    };
    std::vector<Part> parts;
    int at = 0;
    while (at < text.size()) {
        int end = text.indexOf(u' ', at);
        if (end < 0) end = int(text.size());
        int blankEnd = end;
        while (blankEnd < text.size() && text.at(blankEnd) == u' ')
            ++blankEnd;
        // An empty stretch, as before a leading blank, gives no part, but the offsets still count
        // it. "New  York" with two blanks and StartPos 10 gives "New" at 10..13 and "York" at
        // 15..19.
        if (end > at) parts.push_back({text.mid(at, end - at), at, text.mid(end, blankEnd - end)});
        at = blankEnd;
    }
    if (parts.empty()) return i;
    const QStringList tokens = word->SourceToken.split(u' ', Qt::SkipEmptyParts);
    const QString oldAfter = Punctuation[size_t(i)]->After;
    const quint8 upper = word->UpperCaseMark;
    const int start = word->StartPos;
    word->SetText(parts[0].text);
    word->SourceToken = tokens.isEmpty() ? parts[0].text : tokens.value(0);
    word->StartPos = start + parts[0].offset;
    word->EndPos = word->StartPos + int(parts[0].text.size());
    for (size_t k = 1; k < parts.size(); ++k) {
        const int index = i + int(k);
        // No joining is asked for, so a part enters a group only if that group already reaches
        // past the split word. A group ending at word i keeps its last index.
        InsertWord(index, parts[k].text, tokens.value(int(k), parts[k].text), false, false, false);
        TBaseExprWord* added = Words[size_t(index)].get();
        added->UpperCaseMark = upper;
        added->StartPos = start + parts[k].offset;
        added->EndPos = added->StartPos + int(parts[k].text.size());
        Punctuation[size_t(index)]->Before.clear();
    }
    // The blanks found in the text replace the ones InsertWord added, and the last part takes over
    // what followed the whole word.
    for (size_t k = 0; k < parts.size(); ++k)
        Punctuation[size_t(i) + k]->After = k + 1 < parts.size() ? parts[k].blanks : oldAfter;
    return i + int(parts.size()) - 1;
}

bool TBaseExprWords::DeleteWord(int i) {
    TBaseExprWord* word = WordAt(i);
    if (!word) return false;
    // Nested sentences go to the word before; the first word's go to the word after it, so that a
    // bracketed passage is never handed to the placeholder word and lost. A sole word's go with it.
    if (word->HasSubExpressions()) {
        TBaseExprWord* heir = i > 0 ? WordAt(i - 1) : WordAt(i + 1);
        if (heir) heir->TakeSubExpressions(word);
    }
    TBaseExprGroup* group = word->GetGroup();
    // A group made of this word alone has to go before the bounds shift, or its Last would fall
    // below its First.
    if (IsRealGroup(group) && group->First == i && group->Last == i) DeleteGroup(IndexOfGroup(group));
    // Deleting word 3 turns a group 4..6 into 3..5, 1..4 into 1..3 and 3..5 into 3..4.
    for (const auto& g : Groups) {
        if (g->First > i) {
            --g->First;
            --g->Last;
        } else if (g->Last >= i) {
            --g->Last;
        }
    }
    TBeforeAfter& record = *Punctuation[size_t(i)];
    QString before = record.Before;
    QString after = record.After;
    // One of the two blanks around the word goes with it, so "a b c" without b becomes "a c" and
    // not "a  c". Other marks survive and pass to the next word, else to the previous one, else to
    // TextBefore.
    if (before.endsWith(u' '))
        before.chop(1);
    else if (after.startsWith(u' '))
        after.remove(0, 1);
    const QString rest = before + after;
    if (TBaseExprWord* next = WordAt(i + 1)) {
        Punctuation[size_t(i + 1)]->Before.prepend(rest);
        if (word->SentenceStart) next->SentenceStart = 1;
    } else if (i > 0) {
        Punctuation[size_t(i - 1)]->After += rest;
    } else {
        TextBefore += rest;
    }
    Words.erase(Words.begin() + i);
    Punctuation.erase(Punctuation.begin() + i);
    return true;
}

// Adds to the target word those features of words first..last that are also in set; the target
// loses none. An invalid index changes nothing, and neither does a range with first above last.
void TBaseExprWords::CollectFeatures(int first, int last, int target, const FeatureSet& set) {
    TBaseExprWord* into = WordAt(target);
    if (!into || !IsValidIndex(first) || !IsValidIndex(last)) return;
    for (int i = first; i <= last; ++i)
        into->IncludeFeatures(Words[size_t(i)]->Features & set);
}

void TBaseExprWords::MoveSentenceCapital() {
    if (GetCount() == 0 || !Words[0]->SentenceStart) return;
    for (const auto& word : Words) {
        // A word without output of its own still counts if it has texts in WordsBefore, since
        // those then open the sentence. If no word qualifies, no flag is set.
        if (word->ProducesOutput || !word->WordsBefore.isEmpty()) {
            word->SentenceStart = 1;
            return;
        }
    }
}

void TBaseExprWords::GetGroupPrefixSuffix(int i, QString& before, QString& after) {
    before.clear();
    after.clear();
    TBaseExprWord* word = WordAt(i);
    if (!word) return;
    TBaseExprGroup* group = word->GetGroup();
    if (!IsRealGroup(group)) return;
    const bool oneWord = group->First == group->Last;
    // The texts go to the first and last words of the group with output. In a group 2..4 whose
    // word 2 is silent, word 3 gets the text before and word 4 the one after. A one-word group
    // gets both even when its word is silent.
    if (!word->ProducesOutput && !oneWord) return;
    bool first = true;
    bool last = true;
    if (!oneWord) {
        for (int w = group->First; w < i; ++w)
            if (Words[size_t(w)]->ProducesOutput) first = false;
        for (int w = i + 1; w <= group->Last; ++w)
            if (Words[size_t(w)]->ProducesOutput) last = false;
    }
    // Most groups have no texts around them: nothing to join.
    if (first && !group->TextsBefore.isEmpty()) before = group->TextsBefore.join(u' ').trimmed();
    if (last && !group->TextsAfter.isEmpty()) after = group->TextsAfter.join(u' ').trimmed();
}

} // namespace wf
