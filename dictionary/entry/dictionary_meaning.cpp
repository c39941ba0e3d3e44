/*
 * Holds and renders the translation slots of a meaning, in which position i of five parallel
 * string lists describes one rendering. Adding, inserting and deleting a slot change the five
 * lists together, and the text builders walk them by the translation count, so a change to one
 * list alone breaks the pairing. Notes may be shorter, as they are read with a bounds check, while
 * the builders index prefixes and suffixes directly. The list class picks the preferred meaning
 * and joins the meaning texts.
 */
#include "dictionary/entry/dictionary_meaning.h"

#include "foundation/text/text_primitives.h"

#include <QVarLengthArray>

#include <utility>

namespace wf {

namespace {

// The number of a decimal case text; -1 when it is empty or holds anything but digits.
int caseNumber(const QString& text) {
    // Nine digits at most keep the sum within int: 999999999 fits, while ten digits could pass
    // 2147483647.
    if (text.isEmpty() || text.size() > 9) return -1;
    int value = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9') return -1;
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

// Checks the index against the list it is given, not against the translation count, so a list
// shorter than the translations reads as an empty text.
QString slotText(const QStringList& list, int index) {
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

QString trimRight(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace())
        --end;
    return text.left(end);
}

// Accepts the "-1" that AsText writes for true as well as "1" and "true" in any letter case;
// everything else, an empty value included, is false.
bool parseBoolean(QStringView value) {
    if (value == u"0") return false;
    if (value == u"-1" || value == u"1") return true;
    return value.compare(u"true", Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- User info ----

void TTransUserDictionaryInfo::Reset() {
    pos = CategoryNone;
    qual.clear();
    forms = false;
    inflqual.clear();
}

void TTransUserDictionaryInfo::Parse(QStringView text) {
    // The reset comes first so that a name missing from the text ends at its default rather than
    // keeping the value of an earlier parse. When a name occurs twice, the last one wins.
    Reset();
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        // Only the first colon splits the word, so "qual:a:b" gives the value "a:b".
        const qsizetype colon = word.indexOf(u':');
        if (colon < 0) continue;
        const QStringView name = word.left(colon);
        const QStringView value = word.mid(colon + 1);
        if (name == u"pos") {
            bool ok = false;
            const int number = value.toInt(&ok);
            pos = ok ? number : 0;
        } else if (name == u"qual") {
            qual = value.toString();
        } else if (name == u"forms") {
            forms = parseBoolean(value);
        } else if (name == u"inflqual") {
            inflqual = value.toString();
        }
    }
}

QString TTransUserDictionaryInfo::AsText() const {
    // The number goes in first and the three texts together in one call, so a "%3" inside qual is
    // kept as text and not taken for a placeholder.
    return u"pos:%1 qual:%2 forms:%3 inflqual:%4"_qs.arg(pos).arg(qual, forms ? u"-1"_qs : u"0"_qs, inflqual);
}

// ---- Rections ----

int TTransDictionaryRection::SourceCase() const {
    return caseNumber(SourceCaseText);
}

int TTransDictionaryRection::TargetCase() const {
    return caseNumber(TargetCaseText);
}

// ---- Meaning ----

void TTransDictionaryMeaning::Clear() {
    Translations.clear();
    Notes.clear();
    Prefixes.clear();
    Suffixes.clear();
    Grammars.clear();
    Rections.Clear();
    Qualifiers.reset();
    Features.reset();
    Preferred = EnginePreferred = AlternativeA = AlternativeB = Marked = false;
    ProductHidden = Excluded = NoteD = false;
    OldSpelling = NewSpelling = SpellingPaired = HasSpellingPair = false;
    UserInfo.Reset();
    ForgetParsedFacts();
}

// A field added to the class has to be added here too, or the target keeps its old value. Unlike
// Clear, this also overwrites Hidden.
void TTransDictionaryMeaning::Assign(const TTransDictionaryMeaning& other) {
    if (&other == this) return;
    // Every field but the owner is assigned below: no Clear first.
    Translations = other.Translations;
    Notes = other.Notes;
    Prefixes = other.Prefixes;
    Suffixes = other.Suffixes;
    Grammars = other.Grammars;
    Rections.Assign(other.Rections);
    Qualifiers = other.Qualifiers;
    Preferred = other.Preferred;
    EnginePreferred = other.EnginePreferred;
    AlternativeA = other.AlternativeA;
    AlternativeB = other.AlternativeB;
    Marked = other.Marked;
    ProductHidden = other.ProductHidden;
    Hidden = other.Hidden;
    Excluded = other.Excluded;
    NoteD = other.NoteD;
    UserInfo = other.UserInfo;
    OldSpelling = other.OldSpelling;
    NewSpelling = other.NewSpelling;
    SpellingPaired = other.SpellingPaired;
    HasSpellingPair = other.HasSpellingPair;
    Features = other.Features;
    // (The target is written through a pointer its caller keeps: it gets none of the parser's facts.)
    ForgetParsedFacts();
}

int TTransDictionaryMeaning::AddTranslationSlot() {
    Translations.append(QString());
    Notes.append(QString());
    Prefixes.append(QString());
    Suffixes.append(QString());
    Grammars.append(QString());
    return Count() - 1;
}

void TTransDictionaryMeaning::InsertTranslation(int index, const QString& translation, const QString& note) {
    // An index equal to Count appends. The check looks at the translations alone, so the other
    // four lists must reach the index as well.
    if (index < 0 || index > Count()) return;
    Translations.insert(index, translation);
    Notes.insert(index, note);
    Prefixes.insert(index, QString());
    Suffixes.insert(index, QString());
    Grammars.insert(index, QString());
}

void TTransDictionaryMeaning::DeleteTranslation(int index) {
    if (index < 0 || index >= Count()) return;
    Translations.removeAt(index);
    Notes.removeAt(index);
    Prefixes.removeAt(index);
    Suffixes.removeAt(index);
    Grammars.removeAt(index);
}

void TTransDictionaryMeaning::SetTranslation(int index, const QString& text) {
    if (index >= 0 && index < Count()) Translations[index] = text;
}

void TTransDictionaryMeaning::SetNote(int index, const QString& text) {
    if (index < 0 || index >= Count()) return;
    // The note list may lag behind a translation list filled directly; it grows to the slot.
    while (Notes.size() <= index)
        Notes.append(QString());
    Notes[index] = text;
}

QString TTransDictionaryMeaning::GetTranslation(int index) const {
    return slotText(Translations, index);
}

QString TTransDictionaryMeaning::GetNote(int index) const {
    return slotText(Notes, index);
}

QString TTransDictionaryMeaning::GetNoteText(int index) const {
    const QString note = GetNote(index);
    // Only one leading mark is dropped: "**x" gives "*x".
    if (!note.isEmpty() && (note.at(0) == u'*' || note.at(0) == u'@')) return note.mid(1);
    return note;
}

QString TTransDictionaryMeaning::GetPrefix(int index) const {
    return slotText(Prefixes, index);
}

QString TTransDictionaryMeaning::GetSuffix(int index) const {
    return slotText(Suffixes, index);
}

QString TTransDictionaryMeaning::GetGrammar(int index) const {
    return slotText(Grammars, index);
}

QString TTransDictionaryMeaning::GetTranslationWithNote(int index) const {
    if (index < 0 || index >= Count()) return {};
    const QString& translation = Translations.at(index);
    // Mostly no note: the translation alone, trimmed, with nothing joined.
    if (!translation.isEmpty() && (index >= Notes.size() || Notes.at(index).isEmpty()))
        return translation.trimmed();
    // The joined text is put together on the stack and trimmed there: one string is made, of its final
    // size.
    const QStringView note = index < Notes.size() ? QStringView(Notes.at(index)) : QStringView();
    // Up to 256 characters stay in the stack buffer and a longer text moves to the heap. This path
    // also serves an empty translation: the joined text is then a blank and the note, and trimming
    // leaves the note alone, mark included.
    QVarLengthArray<QChar, 256> joined;
    joined.reserve(translation.size() + 1 + note.size());
    joined.append(translation.constData(), translation.size());
    joined.append(QChar(u' '));
    joined.append(note.data(), note.size());
    const QStringView trimmed = QStringView(joined.constData(), joined.size()).trimmed();
    return QString(trimmed.data(), trimmed.size());
}

QString TTransDictionaryMeaning::TranslationsText() const {
    QString text;
    for (const QString& word : Translations) {
        text += word;
        text += u' ';
    }
    return text.trimmed();
}

QString TTransDictionaryMeaning::TranslationsWithNotes() const {
    QString text;
    for (int i = 0; i < Count(); ++i) {
        text += GetTranslationWithNote(i);
        text += u' ';
    }
    return text.trimmed();
}

QString TTransDictionaryMeaning::FullTranslations() const {
    QString text;
    for (int i = 0; i < Count(); ++i) {
        // Each join is trimmed at once, so a missing prefix or suffix leaves no stray blank: no
        // prefix, "dog" and "(big)" give "dog (big)".
        const QString withPrefix = (Prefixes.at(i) + u' ' + Translations.at(i)).trimmed();
        text += (withPrefix + u' ' + Suffixes.at(i)).trimmed();
        text += u' ';
    }
    return text.trimmed();
}

QString TTransDictionaryMeaning::ContextText() const {
    // Mostly no prefix and no suffix: the text is empty (the empty text the loop below would leave).
    bool bare = Count() > 0;
    for (int i = 0; i < Count() && bare; ++i)
        bare = Prefixes.at(i).isEmpty() && Suffixes.at(i).isEmpty();
    if (bare) return u""_qs;
    // Per rendering: the text so far without its trailing blanks, a blank, the prefix without its leading
    // blanks and a blank after it (nothing for a blank prefix), the suffix and a blank; built in one
    // string, with the same trimRight at the end.
    QString text;
    // Traced with slot 0 holding prefix "a" and suffix "b", and slot 1 only suffix "c": the first
    // round leaves " a b ", the second cuts the last blank, adds one again and appends "c ", and
    // the final trim gives " a b c" with its leading blank.
    for (int i = 0; i < Count(); ++i) {
        qsizetype end = text.size();
        while (end > 0 && text.at(end - 1).isSpace())
            --end;
        text.truncate(end);
        text += u' ';
        const QString& prefix = Prefixes.at(i);
        qsizetype start = 0;
        while (start < prefix.size() && prefix.at(start).isSpace())
            ++start;
        if (start < prefix.size()) {
            text += QStringView(prefix).sliced(start);
            text += u' ';
        }
        text += Suffixes.at(i);
        text += u' ';
    }
    return trimRight(text);
}

QString TTransDictionaryMeaning::AsText() const {
    QString text = u" "_qs;
    if (Preferred) text += u"+ "_qs;
    if (Qualifiers.any()) {
        // A qualifier is written as its bit position: bit 3 gives "+3 ", and one more blank closes
        // the group.
        for (size_t member = 0; member < Qualifiers.size(); ++member) {
            if (!Qualifiers.test(member)) continue;
            text += u'+';
            text += QString::number(member);
            text += u' ';
        }
        text += u' ';
    }
    for (int i = 0; i < Count(); ++i) {
        // The grammar text goes between the word and its suffix, and empty parts add no blank.
        // Notes are left out of this form.
        for (const QString* part : {&Prefixes.at(i), &Translations.at(i), &Grammars.at(i), &Suffixes.at(i)}) {
            if (part->isEmpty()) continue;
            text += *part;
            text += u' ';
        }
    }
    text += u"(ZNACZSUINFO "_qs;
    text += UserInfo.AsText();
    text += u" ) "_qs;
    return text;
}

// ---- Meanings ----

bool TTransDictionaryMeanings::Insert(int index) {
    return TSharedItemList::Insert(index) >= 0;
}

bool TTransDictionaryMeanings::Move(int from, int to) {
    // For a, b, c, d, a move from 1 to 3 makes one exchange and gives a, c, b, d: the item lands
    // before the one that stood at 3.
    return MoveListItem(*this, from, to);
}

int TTransDictionaryMeanings::PreferredIndex(bool skipAlternativeA, bool skipAlternativeB) const {
    if (Count() == 0) return -1;
    int candidate = -1;
    // This pass runs to the end before Preferred is looked at, so an engine-preferred meaning wins
    // even over a preferred one that stands earlier in the list.
    for (int i = 0; i < Count() && candidate < 0; ++i)
        if (Items(i)->EnginePreferred) candidate = i;
    for (int i = 0; i < Count() && candidate < 0; ++i)
        if (Items(i)->Preferred) candidate = i;
    if (candidate < 0) candidate = 0;
    // Past the last meaning Items gives null and the candidate stays. Only this one neighbour is
    // looked at: with EnginePreferred on 1, AlternativeA on 2 and skipAlternativeA set, the result
    // is 2, whatever meaning 3 is.
    if (const TTransDictionaryMeaning* next = Items(candidate + 1)) {
        if ((next->AlternativeA && skipAlternativeA) || (next->AlternativeB && skipAlternativeB))
            return candidate + 1;
    }
    return candidate;
}

QString TTransDictionaryMeanings::AsText() const {
    QString text;
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) text += u" ; "_qs;
        text += Items(i)->AsText();
    }
    text += u' ';
    return text;
}

} // namespace wf
