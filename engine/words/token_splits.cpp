// The splits of a token into several words: at hyphens, at a slash and at an inner ellipsis. The parts
// are added right after the word they were split from.

#include "engine/words/base_expr_word.h"

#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/token_chars.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"

#include <algorithm>

namespace wf {

namespace {

using namespace Qt::StringLiterals;

// The position returned counts from 1, so 0 can mean "no hyphen": in "12-fach" it is 3, with
// text.left(p - 1) the part before the hyphen and text.mid(p) the part after it.
int firstHyphen(const QString& text) {
    for (int k = 0; k < text.size(); ++k)
        if (HyphenSet.contains(text.at(k))) return k + 1;
    return 0;
}

// Features 157 to 159 on the words first .. last, the parts of one split token.
void markParts(TBaseExprWords& list, int first, int last) {
    // Earlier border marks are cleared first, so when a part is split again no stale first or last
    // mark stays inside the range. A range of one word ends up with both marks.
    for (int i = first; i <= last; ++i) {
        TBaseExprWord* word = list.WordAt(i);
        word->ExcludeFeature(FeatSplitFirstPart);
        word->ExcludeFeature(FeatSplitLastPart);
        word->AddFeature(FeatSplitPart);
    }
    list.WordAt(first)->AddFeature(FeatSplitFirstPart);
    list.WordAt(last)->AddFeature(FeatSplitLastPart);
}

} // namespace

// SetText may itself add words to the list. The growth in the count gives the index of the last of
// them, which callers use as the anchor for the next part; with no growth it is this word's own
// index.
int TBaseExprWord::setTextKeepingParts(const QString& text) {
    const int count = WordList->GetCount();
    SetText(text);
    return GetIndex() + (WordList->GetCount() - count);
}

void TBaseExprWords::AddWordAfter(int index, const QString& text, const QString& before, const QString& after,
                                  const QString& sourceToken, bool sentenceStart, int startPos, int endPos,
                                  const FeatureSet& features) {
    const int countBefore = GetCount();
    AddWord(text, before, after, sourceToken, sentenceStart, startPos, endPos, features);
    const int added = GetCount() - countBefore;
    // Nothing needs moving when index is the last old word, as the new ones already follow it. An
    // index out of range leaves them at the end.
    if (added <= 0 || index < 0 || index >= countBefore - 1) return;
    // Bring the new words (the part and whatever its own normalisation split off) behind word index.
    std::rotate(Words.begin() + index + 1, Words.begin() + countBefore, Words.end());
    // Both lists are rotated alike, so that a word and its punctuation keep the same index. With 5
    // old words, index 1 and one word added, the order becomes 0, 1, 5, 2, 3, 4.
    std::rotate(Punctuation.begin() + index + 1, Punctuation.begin() + countBefore, Punctuation.end());
}

// The cases are tried in order and the first that fits ends the search. True means the hyphen was
// dealt with, even where the word stays whole; false means there is no hyphen or the word is in no
// list.
bool TBaseExprWord::SplitAtHyphen() {
    const int index = WordList ? GetIndex() : -1;
    const int p = firstHyphen(Text);
    if (p == 0 || index < 0) return false;
    TBeforeAfter& record = WordList->GetBeforeAfter(index);
    const QString after = record.After;
    // The punctuation after the token is taken off here, and each way out below has to give it
    // back to whichever word is then the last.
    record.After.clear();
    const QString text = Text;
    // A German linking "s-" of a coordinated compound ("Arbeits- und Sozialrecht").
    if (SourceLanguage == LanguageGerman && p == text.size() && text.size() > 3 && text.endsWith(u"s-"_s) &&
        !text.endsWith(u"ss-"_s)) {
        // Text is changed only for the lookup ("Arbeits-" is tried as "Arbeit") and then restored;
        // the word stays whole whether or not it is found.
        Text = text.chopped(2);
        const bool found = LookUpText();
        Text = text;
        if (found) AddFeature(FeatGermanLinkingS);
        WordList->GetBeforeAfter(index).After = after;
        return true;
    }
    // A leading or trailing hyphen is a word of its own.
    if (p == 1 || p == text.size()) {
        QString part;
        int partStart = 0;
        int partEnd = 0;
        // Positions are half-open: "-abc" at 10 to 14 becomes "-" at 10 to 11 and "abc" at 11 to
        // 14.
        if (p == 1) {
            part = text.mid(1);
            partStart = StartPos + 1;
            partEnd = EndPos;
            EndPos = StartPos + 1;
            SourceToken = u"-"_s;
            SetText(text.left(1));
        } else {
            part = text.right(1);
            partStart = EndPos - 1;
            partEnd = EndPos;
            EndPos -= 1;
            SourceToken = text.chopped(1);
            SetText(SourceToken);
        }
        const int count = WordList->GetCount();
        WordList->AddWordAfter(GetIndex(), part, QString(), QString(), part, false, partStart, partEnd, {});
        const int last = GetIndex() + (WordList->GetCount() - count);
        // The record is fetched again by index, because the list has grown since the reference was
        // taken.
        WordList->GetBeforeAfter(last).After += after;
        return true;
    }
    // An Arabic name such as al-X.
    if (text.size() >= 4 && text.left(3).compare(u"al-"_s, Qt::CaseInsensitive) == 0 &&
        text.at(3).isUpper()) {
        // BuildTranslations takes this text instead of the dictionary's renderings, so the name is
        // written as it stands.
        FixedRendering = text;
        SetWordClass(WordClassFromCode(DefaultWordType(0, SourceLanguage, false)));
        AddFeature(FeatPerson);
        AddFeature(FeatLastName);
        AddFeature(FeatProperName);
        WordList->GetBeforeAfter(index).After = after;
        return true;
    }
    // Joined, then with a blank.
    Text = text.left(p - 1) + text.mid(p);
    // A successful lookup leaves Text in the form that was found, without the hyphen; the next
    // attempt starts again from the saved text.
    if (LookUpText()) {
        WordList->GetBeforeAfter(index).After = after;
        return true;
    }
    Text = text.left(p - 1) + u' ' + text.mid(p);
    if (LookUpText()) {
        WordList->GetBeforeAfter(index).After = after;
        return true;
    }
    // Split into "left-" and the right part; a number keeps no hyphen: "12-fach" gives "12" and "-fach".
    QString left = text.left(p);
    QString right = text.mid(p);
    int split = p;
    // Here p is 3 and split becomes 2, so with a start of 10 the parts meet at 12. In "12-14" both
    // sides are numbers, and the hyphen stays on the left.
    if (IsNumberText(left.chopped(1), false) && !IsNumberText(right, false)) {
        right.prepend(left.back());
        left.chop(1);
        split = p - 1;
    }
    const int oldEnd = EndPos;
    const int start = StartPos;
    EndPos = start + split;
    Text.clear();
    SourceToken = left;
    const int anchor = setTextKeepingParts(left);
    const int count = WordList->GetCount();
    WordList->AddWordAfter(anchor, right, QString(), after, right, false, start + split, oldEnd, {});
    markParts(*WordList, GetIndex(), anchor + (WordList->GetCount() - count));
    return true;
}

bool TBaseExprWord::SplitAtSlash() {
    const int index = WordList ? GetIndex() : -1;
    const int p = int(Text.indexOf(u'/')) + 1;
    if (p == 0 || index < 0) return false;
    TBeforeAfter& record = WordList->GetBeforeAfter(index);
    const QString text = Text;
    // A leading slash becomes punctuation before the word, and no word is added.
    if (p == 1) {
        record.Before += u'/';
        ++StartPos;
        SourceToken = text.mid(1);
        SetText(text.mid(1));
        return true;
    }
    const QString after = record.After;
    // The slash is kept as punctuation, not as a word, so the old punctuation must move on to the
    // last part. "km/h" at 10 gives "km" at 10 to 12 and "h" from 13.
    record.After = u"/"_s;
    const int oldEnd = EndPos;
    EndPos = StartPos + p - 1;
    SourceToken = text.left(p - 1);
    const int anchor = setTextKeepingParts(text.left(p - 1));
    const QString rest = text.mid(p);
    if (!rest.isEmpty()) {
        const int count = WordList->GetCount();
        WordList->AddWordAfter(anchor, rest, QString(), after, rest, false, StartPos + p, oldEnd, {});
        markParts(*WordList, GetIndex(), anchor + (WordList->GetCount() - count));
    } else {
        WordList->GetBeforeAfter(anchor).After += after;
    }
    return true;
}

bool TBaseExprWord::SplitAtEllipsis() {
    const int index = WordList ? GetIndex() : -1;
    const int p = int(Text.indexOf(u".."_s)) + 1;
    // Refuses a token that begins or ends with the dots, and one with a third dot after the first
    // pair: "a..b" is split, "a...b" is not.
    if (index < 0 || p < 2 || Text.mid(p + 1, 1) == u"."_s || Text.endsWith(u".."_s)) return false;
    TBeforeAfter& record = WordList->GetBeforeAfter(index);
    const QString after = record.After;
    record.After.clear();
    const QString text = Text;
    const QString source = SourceToken;
    const int q = StartPos + p - 1;
    EndPos = q;
    SourceToken = text.left(p - 1);
    const int anchor = setTextKeepingParts(text.left(p - 1));
    const QString rest = text.mid(p + 1);
    const int count = WordList->GetCount();
    WordList->AddWordAfter(anchor, u".."_s, QString(), QString(), u".."_s, false, q, q + 2, {});
    // The rest is anchored behind the dots, while count keeps its value from before both
    // insertions, so that the marks below reach the last word of the rest.
    const int dots = anchor + (WordList->GetCount() - count);
    WordList->AddWordAfter(dots, rest, QString(), after, source.mid(p + 1), false, q + 2,
                           q + 2 + int(rest.size()), {});
    markParts(*WordList, GetIndex(), anchor + (WordList->GetCount() - count));
    return true;
}

// Marks everything from this word to the end of the list, so it has to be called while the parts
// are still the last words there.
void TBaseExprWord::MarkSplitParts() {
    const int index = WordList ? GetIndex() : -1;
    if (index < 0) return;
    markParts(*WordList, index, WordList->GetCount() - 1);
}

} // namespace wf
