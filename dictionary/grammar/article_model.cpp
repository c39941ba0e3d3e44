/*
 * Holds a dictionary article as a tree: a headword record with lists of sub-records and phrases,
 * and meanings below each sub-record. Each list passes its owner to the sub-records and meanings
 * it creates, and these read separators, strip characters and language numbers from that owner
 * whenever a text is asked for. Nothing is cached, so a changed setting shows in the next call.
 * The back-references are bare addresses, so a record must stay in place and outlive its parts.
 */
#include "dictionary/grammar/article_model.h"

#include "dictionary/grammar/article_text.h"
#include "dictionary/grammar/grammar_codes.h"
#include "foundation/language/language_table.h"
#include "foundation/text/text_primitives.h"

namespace wf {

namespace {

constexpr quint8 EnglishNumber = 2;

} // namespace

// ---- Meanings ----

TCustomSlownikZnaczenie::TCustomSlownikZnaczenie(TCustomSlownikHaslo* owner,
                                                 TCustomSlownikPodrekord* subrecord)
    : Owner(owner), Subrecord(subrecord) {}

// Without an owner the default separators apply and no characters are stripped. The "to " test
// runs on the cleaned text, so a bracket group directly before it does not hide it: "[x]to go"
// under a verb gives "go" for an English target.
QString TCustomSlownikZnaczenie::GetText() const {
    if (!Owner) return CleanMeaningText(Text, 0, true, false, {}, {}, {});
    QString text = CleanMeaningText(Text, Owner->TargetNumber, true, false, {}, Owner->MeaningSeparators,
                                    Owner->MeaningStripChars);
    if (Owner->DropInfinitiveTo && Owner->TargetNumber == EnglishNumber && Subrecord &&
        Subrecord->WordClass() == CategoryVerb && text.startsWith(u"to "))
        text.remove(0, 3);
    return text;
}

TCustomSlownikZnaczenia::TCustomSlownikZnaczenia(TCustomSlownikHaslo* owner,
                                                 TCustomSlownikPodrekord* subrecord)
    : FOwner(owner), FSubrecord(subrecord) {}

// Hands on both back-references; without them GetText could neither find its separators nor test
// for a verb.
TCustomSlownikZnaczenie* TCustomSlownikZnaczenia::CreateItem() {
    return new TCustomSlownikZnaczenie(FOwner, FSubrecord);
}

// ---- Sub-records ----

TCustomSlownikPodrekord::TCustomSlownikPodrekord(TCustomSlownikHaslo* owner)
    : Owner(owner), Meanings(owner, this) {}

// For "#rz dom " the mark is skipped and the text up to the blank gives "rz". SubentrySeparator is
// used as a set of characters here, so several marks in a row are skipped too. Part marks inside
// the code stay, as cutting at them is switched off.
QString TCustomSlownikPodrekord::GetCode() const {
    // The code is the first word; the meanings after it are no part of it.
    const QString marks = Owner ? Owner->SubentrySeparator : QStringLiteral("#");
    qsizetype pos = 1;
    SkipCharsOfSet(Text, pos, marks, false);
    const QString code = CopyUpToCharOfSet(Text, u" ", pos, false);
    if (!Owner) return ExtractCodeCore(code, 0, false, {});
    return ExtractCodeCore(code, Owner->SourceNumber, false, Owner->CodeStripChars);
}

// The owner stores a language number, which is converted to an index for the classifier. The
// headword goes along as a further input to the classification.
quint8 TCustomSlownikPodrekord::WordClass() const {
    if (!Owner) return CategoryNone;
    return ClassifyGrammarCode(GetCode(), LanguageNumberToIndex(Owner->SourceNumber), true, false,
                               Owner->GetHeadword());
}

TCustomSlownikPodrekord* TCustomSlownikPodrekordy::CreateItem() {
    return new TCustomSlownikPodrekord(FOwner);
}

int TCustomSlownikPodrekordy::AddText(const QString& text) {
    const int index = Add();
    if (index < 0) return index;
    const QString separator = FOwner ? FOwner->SubentrySeparator : QStringLiteral("#");
    Items(index)->Text = separator + text + QLatin1Char(' ');
    // For the first sub-record the index before it is -1 and gives null, so there is nothing to
    // extend. A previous sub-record without meanings likewise gives a null last meaning, and its
    // own text is extended instead. The added blank keeps the words of neighbouring parts apart
    // when their texts are strung together.
    if (TCustomSlownikPodrekord* previous = Items(index - 1)) {
        TCustomSlownikZnaczenie* lastMeaning = previous->Meanings.Items(previous->Meanings.Count() - 1);
        QString& previousText = lastMeaning ? lastMeaning->Text : previous->Text;
        if (!previousText.endsWith(u' ')) previousText += QLatin1Char(' ');
    }
    return index;
}

// ---- Headword records ----

TCustomSlownikHaslo::TCustomSlownikHaslo(quint8 sourceNumber, quint8 targetNumber, quint8 markerMode,
                                         quint8 options)
    : Subrecords(this), MarkerMode(markerMode), SourceNumber(sourceNumber), TargetNumber(targetNumber),
      Phrases(this), Options(options) {}

// Mode 0 makes the whole text the headword when the key separator is missing.
QString TCustomSlownikHaslo::GetHeadword() const {
    return HeadwordBeforeSeparator(Text, KeySeparator, 0, HeadwordStripChars, {});
}

TCustomSlownikHasloItem::TCustomSlownikHasloItem(quint8 sourceNumber, quint8 targetNumber)
    : Record(sourceNumber, targetNumber, 0, 0) {}

// The languages are read at creation, so changing them on the collection affects only items added
// later.
TCustomSlownikHasloItem* TCustomSlownikHasloItems::CreateItem() {
    return new TCustomSlownikHasloItem(SourceNumber, TargetNumber);
}

// ---- Meaning item list ----

void TCustomSlownikZnaczenieSTL::SetText(QStringView text) {
    // Positions are 1-based, so text[next - 1] is the first character of the next word. In "mila
    // *2 morska" the first word ends at 5 and the next starts at 6 with "*"; if that is a join
    // character, the end moves to 8 and the item is "mila *2".
    Items.clear();
    const qsizetype size = text.size();
    qsizetype pos = 1;
    while (pos <= size) {
        if (!SkipCharsOfSet(text, pos, u" ", false)) break;
        qsizetype end = pos;
        FindCharOfSet(text, end, u" ", false);
        qsizetype next = end;
        // Joining happens once per item, so a second marked word in a row starts an item of its
        // own. Blanks between the joined words are kept as they are.
        if (SkipCharsOfSet(text, next, u" ", false) && JoinChars.contains(text[next - 1])) {
            end = next;
            FindCharOfSet(text, end, u" ", false);
        }
        // Without a further blank the end is held to one past the last character, so the last word
        // is taken whole.
        end = qMin(end, size + 1);
        Items.append(text.sliced(pos - 1, end - pos).toString());
        pos = end;
    }
}

QString TCustomSlownikZnaczenieSTL::AsText() const {
    return Items.join(QLatin1Char(' '));
}

} // namespace wf
