// The dictionary line parser: the line, its subentries, meanings, rections, phrases and user infos, and the
// writer of user-dictionary lines.
#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/entry/line_syntax.h"

#include "dictionary/grammar/article_text.h"
#include "dictionary/grammar/case_form_mapping.h"
#include "dictionary/stores/dictionary_entries.h"
#include "dictionary/grammar/name_qualifiers.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/product/product_record.h"
#include "foundation/product/subject_qualifiers.h"
#include "foundation/text/text_primitives.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <utility>

namespace wf {

const FeatureSet& MeaningFeatureMask() {
    static const FeatureSet mask = [] {
        FeatureSet set;
        for (int member : {1, 2, 237, 238, 239, 240})
            set.set(size_t(member));
        return set;
    }();
    return mask;
}

namespace {

// Products whose dictionaries hide the meanings marked "‰".
bool hidesMarkedMeanings(int productId) {
    switch (productId) {
    case 6:
    case 8:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 31:
    case 32:
    case 33: return true;
    default: return productId >= 19 && productId <= 28;
    }
}

// The character is one of the set's (sets are a few characters long: a plain loop beats a search call).
inline bool inSet(QChar ch, QStringView set) {
    for (QChar member : set)
        if (member == ch) return true;
    return false;
}

// The n characters of the text from pos, for a range that lies inside the text: what QStringView::mid gives
// for it, without the library call and its range checks.
inline QStringView slice(QStringView text, qsizetype pos, qsizetype n) {
    return QStringView(text.data() + pos, n);
}
inline QStringView sliceFrom(QStringView text, qsizetype pos) {
    return QStringView(text.data() + pos, text.size() - pos);
}

// A text read as a view of the caller's text until its first change: the steps that change it work on a
// copy, made from the view at the first such step (the caller then points its view at the copy).
class CopyOnEdit {
public:
    explicit CopyOnEdit(QStringView& view) : view(view) {}
    CopyOnEdit(const CopyOnEdit&) = delete;
    CopyOnEdit& operator=(const CopyOnEdit&) = delete;

    // The copy to change.
    QString& operator()() {
        if (!owned) {
            copy = view.toString();
            owned = true;
        }
        return copy;
    }

    // Cuts the text to its first length characters: the copy when there is one (the view then shows it),
    // else only the view.
    void truncate(qsizetype length) {
        if (owned) {
            copy.truncate(length);
            view = copy;
        } else {
            view = view.left(length);
        }
    }

private:
    QStringView& view;
    QString copy;
    bool owned = false;
};

// The first index at or after from of the character; -1 when none. (A view's own search takes the general
// text search for a single character.)
qsizetype indexOfChar(QStringView text, QChar ch, qsizetype from = 0) {
    if (from < 0) from = 0;
    if (from >= text.size()) return -1;
    const char16_t* found = QtPrivate::qustrchr(sliceFrom(text, from), ch.unicode());
    const char16_t* end = text.utf16() + text.size();
    return found == end ? -1 : found - text.utf16();
}

// The first index at or after from where the marker occurs; -1 when none. A marker of one character is
// searched for as a character. For a longer one, the positions are tested eight at a time for its first
// two characters (its first, a bracket for most markers, is common in articles; the pair is not), and
// the rest compared in place.
qsizetype indexOfMarker(QStringView text, QStringView marker, qsizetype from = 0) {
    if (marker.isEmpty()) return text.indexOf(marker, from);
    if (marker.size() == 1) return indexOfChar(text, marker.front(), from);
    if (from < 0) from = 0;
    const qsizetype last = text.size() - marker.size(); // the last index the marker can begin at
    const QChar* units = text.data();
    const QChar first = marker[0];
    const QChar second = marker[1];
    const auto matchesAt = [&](qsizetype at) {
        return units[at] == first && units[at + 1] == second && slice(text, at, marker.size()) == marker;
    };
    using Lanes = std::int16_t __attribute__((vector_size(16)));
    const Lanes firsts = Lanes{} + std::int16_t(first.unicode());
    const Lanes seconds = Lanes{} + std::int16_t(second.unicode());
    qsizetype at = from;
    // Eight positions a block; the units read reach one past the block (at + 8 < text.size()).
    for (; at + 7 <= last; at += 8) {
        Lanes these, next;
        std::memcpy(&these, units + at, sizeof these);
        std::memcpy(&next, units + at + 1, sizeof next);
        const Lanes pairs = (these == firsts) & (next == seconds);
        std::uint64_t halves[2];
        std::memcpy(halves, &pairs, sizeof halves);
        if ((halves[0] | halves[1]) == 0) continue;
        for (qsizetype k = at; k < at + 8; ++k)
            if (matchesAt(k)) return k;
    }
    for (; at <= last; ++at)
        if (matchesAt(at)) return at;
    return -1;
}

// The first index at or after from whose character is in the set; -1 when none.
qsizetype findCharOfSet(QStringView text, QStringView set, qsizetype from) {
    if (set.isEmpty()) return -1;
    if (set.size() == 1) return indexOfChar(text, set.front(), from); // a set of one: the character search
    const char16_t* units = text.utf16();
    const qsizetype size = text.size();
    if (set.size() <= 4) {
        // The sets searched for are a few characters long: each character is compared with all of them
        // at once (a set of two or three repeats its first member).
        const char16_t a = set[0].unicode();
        const char16_t b = set[1].unicode();
        const char16_t c = set.size() > 2 ? set[2].unicode() : a;
        const char16_t d = set.size() > 3 ? set[3].unicode() : a;
        for (qsizetype i = from; i < size; ++i) {
            const char16_t ch = units[i];
            if ((ch == a) | (ch == b) | (ch == c) | (ch == d)) return i;
        }
        return -1;
    }
    for (qsizetype i = from; i < size; ++i)
        if (inSet(QChar(units[i]), set)) return i;
    return -1;
}

// Which of four characters a text holds, from one pass over it eight units at a time: the steps of the
// article parse that search it for a marker beginning with one of them are left out when it holds none.
// The steps only cut text out of the article (or replace a marker by less of itself), so a character it
// did not hold never turns up in it; the pass is made again after a step that could bring new ones.
class HeldChars {
public:
    HeldChars(QStringView text, const std::array<char16_t, 4>& chars) : chars(chars) { find(text); }

    void find(QStringView text) {
        using Lanes = std::int16_t __attribute__((vector_size(16)));
        const qsizetype n = text.size();
        const QChar* at = text.data();
        held = 0;
        qsizetype i = 0;
        if (n >= 8) {
            Lanes found[4] = {};
            Lanes wanted[4];
            for (int k = 0; k < 4; ++k)
                wanted[k] = Lanes{} + std::int16_t(chars[std::size_t(k)]);
            const auto test = [&](const QChar* units) {
                Lanes lanes;
                std::memcpy(&lanes, units, sizeof lanes);
                for (int k = 0; k < 4; ++k)
                    found[k] |= lanes == wanted[k];
            };
            for (; i + 8 <= n; i += 8)
                test(at + i);
            if (i < n) test(at + n - 8); // the last units, in a block overlapping the one before
            i = n;
            for (int k = 0; k < 4; ++k) {
                std::uint64_t halves[2];
                std::memcpy(halves, &found[k], sizeof halves);
                if ((halves[0] | halves[1]) != 0) held |= 1u << k;
            }
        }
        for (; i < n; ++i)
            for (int k = 0; k < 4; ++k)
                if (at[i].unicode() == chars[std::size_t(k)]) held |= 1u << k;
    }

    // False only when the character is one of the four and the text does not hold it.
    bool mayHold(QChar ch) const {
        for (std::size_t k = 0; k < chars.size(); ++k)
            if (chars[k] == ch.unicode()) return (held >> k) & 1u;
        return true;
    }
    bool mayHoldAny(QStringView set) const {
        for (QChar ch : set)
            if (mayHold(ch)) return true;
        return false;
    }

private:
    std::array<char16_t, 4> chars;
    unsigned held = 0;
};

// Past the end of the bracket group opened at open: one past its closing bracket, or the end of the text.
qsizetype groupEnd(QStringView text, qsizetype open) {
    const qsizetype close = indexOfChar(text, ClosingBracket(text.at(open)), open + 1);
    return close < 0 ? text.size() : close + 1;
}

// The next blank at or after from, or the end of the text. Words are a few characters long: a plain loop
// beats a search call.
qsizetype wordEnd(QStringView text, qsizetype from) {
    const QChar* data = text.data();
    const qsizetype size = text.size();
    while (from < size && data[from] != u' ')
        ++from;
    return qMin(from, size);
}

// The context group without the blanks at its end: a group left open runs to the end of the meaning, and
// the blanks there belong to no word (kept, the writer would add one more at every rewrite).
QStringView contextGroup(QStringView text, qsizetype open, qsizetype end) {
    while (end > open + 1 && text.at(end - 1) == u' ')
        --end;
    return slice(text, open, end - open);
}

// The text without the white space at its ends, as QStringView::trimmed gives it (that one is a call into
// the library for every meaning).
QStringView trimmedView(QStringView text) {
    const QChar* begin = text.data();
    const QChar* end = begin + text.size();
    while (begin < end && begin->isSpace())
        ++begin;
    while (begin < end && end[-1].isSpace())
        --end;
    return QStringView(begin, end);
}

qsizetype skipBlanks(QStringView text, qsizetype from) {
    while (from < text.size() && text.at(from) == u' ')
        ++from;
    return from;
}

// Cuts the first group that opens with the marker and runs to the next ")" (or the end); its inner text.
bool takeUserInfoGroup(QString& text, QStringView marker, QString& inner) {
    const qsizetype start = text.indexOf(marker);
    if (start < 0) return false;
    const qsizetype close = text.indexOf(u')', start + marker.size());
    const qsizetype end = close < 0 ? text.size() : close + 1;
    const qsizetype innerEnd = close < 0 ? text.size() : close;
    inner = text.mid(start + marker.size(), innerEnd - start - marker.size());
    text.remove(start, end - start);
    return true;
}

// The text of a context group, with its brackets made round.
QString roundBrackets(QStringView group) {
    QString text(group.data(), group.size());
    for (QChar *ch = text.data(), *end = ch + text.size(); ch != end; ++ch) {
        if (*ch == u'{' || *ch == u'[')
            *ch = u'(';
        else if (*ch == u'}' || *ch == u']')
            *ch = u')';
    }
    return text;
}

// The text of a view; a null text for a null view.
QString textOf(QStringView view) {
    return view.isNull() ? QString() : QString(view.data(), view.size());
}

// A list of count null texts. Most meanings have no context, note or grammar text in any slot: their lists
// share one such list per size (kept per thread, a longer one for the last size asked for), which a later
// edit detaches from as from any shared list.
const QStringList& nullSlotTexts(qsizetype count) {
    constexpr qsizetype Kept = 4;
    thread_local std::array<QStringList, Kept + 1> kept;
    QStringList& list = kept[std::size_t(qMin(count, Kept + 1) - 1)];
    if (list.size() != count) list = QStringList(count);
    return list;
}

// "÷" and the number of a code group. Entries have a few groups: the labels of the first numbers are made
// once per thread and shared (as any shared text, a later edit detaches from them).
QString homographLabel(int number) {
    constexpr int Kept = 16;
    if (number < 1 || number > Kept) return u'÷' + QString::number(number);
    thread_local std::array<QString, Kept> kept;
    QString& label = kept[std::size_t(number - 1)];
    if (label.isNull()) label = u'÷' + QString::number(number);
    return label;
}

void setSpellingFlags(TTransDictionaryMeaning& meaning, const QString& context, const TLineSyntax& syntax) {
    if (syntax.TargetLanguage != LanguageGerman) return;
    if (QStringView(context) == u"(nowa pisownia)")
        meaning.NewSpelling = true;
    else if (QStringView(context) == u"(stara pisownia)")
        meaning.OldSpelling = true;
}

// A short text repeated all over a dictionary, such as a note ("*1", "*6") or a grammar code ("11"): the
// last texts made of a kind are kept per thread and shared, so that most of them cost no text of their
// own (as any shared text, a later edit detaches from them). An empty text is made as it is (a kept slot
// may be a null text).
enum class SharedKind { Note, Code, Rection };
template <SharedKind>
QString sharedText(const QChar* chars, qsizetype length) {
    constexpr qsizetype Longest = 8;
    if (length > Longest || length == 0) return QString(chars, length);
    unsigned hash = unsigned(length);
    for (qsizetype i = 0; i < length; ++i)
        hash = hash * 31 + chars[i].unicode();
    thread_local std::array<QString, 64> kept;
    QString& text = kept[(hash ^ (hash >> 6)) & 63];
    if (text.size() != length || !std::equal(chars, chars + length, text.constData())) text = QString(chars, length);
    return text;
}

QString sharedNote(const QChar* chars, qsizetype length) {
    return sharedText<SharedKind::Note>(chars, length);
}

// One translation slot of a meaning, gathered before the meaning's lists are made: its texts are views of
// the meaning (null views for the texts the slot has not), made texts of their own only when the lists are
// made, at their places. A translation word changed by the parse and the note are texts already.
struct SlotTexts {
    QStringView translation;
    QString changedTranslation; // the translation when changedWord is set
    bool changedWord = false;
    QString note;
    QStringView prefix, suffix, grammar;

    bool hasTranslation() const { return changedWord ? !changedTranslation.isNull() : !translation.isNull(); }
    QString takeTranslation() { return changedWord ? std::move(changedTranslation) : textOf(translation); }
};
using GatheredSlots = QVarLengthArray<SlotTexts, 8>;

// The notes of a meaning's slots as a list (the slot notes are moved out). The notes are shared texts
// (sharedNote) that come in a few patterns, such as "*1" in the last of two slots: the last lists of up
// to four slots are kept per thread and shared. A kept list serves when it holds the very texts of the
// slots: it keeps its texts alive, so a text at the same address is the same text.
QStringList sharedNoteList(GatheredSlots& gathered) {
    const qsizetype count = gathered.size();
    const auto made = [&] {
        // Made at its size with null texts, which the notes replace in place.
        QStringList list(count);
        QString* out = list.data();
        for (SlotTexts& slot : gathered)
            *out++ = std::move(slot.note);
        return list;
    };
    constexpr qsizetype Longest = 4;
    if (count > Longest) return made();
    quintptr hash = quintptr(count);
    for (const SlotTexts& slot : gathered)
        hash = hash * 31 + (slot.note.isNull() ? 0 : quintptr(slot.note.constData()) >> 4);
    thread_local std::array<QStringList, 64> kept;
    QStringList& list = kept[(hash ^ (hash >> 6) ^ (hash >> 12)) & 63];
    bool same = list.size() == count;
    for (qsizetype i = 0; same && i < count; ++i) {
        const QString& keptNote = list.at(i);
        const QString& note = gathered[i].note;
        same = keptNote.isNull() == note.isNull() && keptNote.constData() == note.constData();
    }
    if (!same) list = made();
    return list;
}

} // namespace

// The classes of the characters a meaning is read by, from the sets of its dictionary: a table for the
// Latin-1 characters, a short list for the others. The parser makes them once per subentry and asks them
// for every character instead of searching the sets.
struct TMeaningChars {
    enum : unsigned {
        Context = 1u << 0,     // context brackets
        GrammarOpen = 1u << 1, // grammar openings
        NoteMark = 1u << 2,
        Skip = 1u << 3, // skip brackets
        SubjectMark = 1u << 4,
        WordStrip = 1u << 5,
        CodeStrip = 1u << 6,
        Separator = 1u << 7, // meaning separators
        Qualifier = 1u << 8, // qualifier brackets
        // The characters the first steps of a meaning look for.
        Paren = 1u << 9,     // "(" of "(of%)"
        Angle = 1u << 10,    // "<" of the alternatives
        Slash = 1u << 11,    // "/" of "///"
        Permille = 1u << 12, // "‰"
        TestMark = 1u << 13, // "<", ">" and "{" of the marks test builds remove
        Percent = 1u << 14,  // "%" of "(of%)"
        Digit7Or8 = 1u << 15, // what a note of IsCode7Or8Note begins with
    };

    explicit TMeaningChars(const TLineSyntax& syntax) {
        add(syntax.ContextBrackets, Context);
        add(syntax.GrammarOpenChars, GrammarOpen);
        add(syntax.NoteMarks, NoteMark);
        add(syntax.SkipBrackets, Skip);
        add(syntax.SubjectMarks, SubjectMark);
        add(syntax.WordStripChars, WordStrip);
        add(syntax.CodeStripChars, CodeStrip);
        add(syntax.MeaningSeparators, Separator);
        add(syntax.QualifierBrackets, Qualifier);
        add(u"(", Paren);
        add(u"<", Angle);
        add(u"/", Slash);
        add(u"‰", Permille);
        add(u"<>{", TestMark);
        add(u"%", Percent);
        add(u"78", Digit7Or8);
    }

    unsigned operator()(QChar ch) const {
        const char16_t unit = ch.unicode();
        if (unit < 256) return latin[unit];
        for (const auto& [other, classes] : others)
            if (other == unit) return classes;
        return 0;
    }

    // The classes of the characters of the text, together.
    unsigned of(QStringView text) const {
        unsigned classes = 0;
        for (QChar ch : text)
            classes |= (*this)(ch);
        return classes;
    }

private:
    void add(QStringView set, unsigned bit) {
        for (QChar ch : set) {
            const char16_t unit = ch.unicode();
            if (unit < 256) {
                latin[unit] = quint16(latin[unit] | bit);
                continue;
            }
            bool found = false;
            for (auto& [other, classes] : others)
                if (other == unit) {
                    classes = quint16(classes | bit);
                    found = true;
                }
            if (!found) others.append({unit, quint16(bit)});
        }
    }

    std::array<quint16, 256> latin{};
    QVarLengthArray<std::pair<char16_t, quint16>, 8> others;
};

namespace {

// The character classes of a dictionary's sets, kept per thread for the sets of the last four dictionaries
// seen (the reference stays valid until the sets of four others were asked for: nothing a parse calls asks
// for them). The kept copies of the sets hold their texts, and a held text is never changed in place: a
// set at the same address with the same length is the same set.
const TMeaningChars& meaningChars(const TLineSyntax& syntax) {
    const std::array<const QString*, 9> sets = {&syntax.ContextBrackets, &syntax.GrammarOpenChars,
                                                &syntax.NoteMarks,       &syntax.SkipBrackets,
                                                &syntax.SubjectMarks,    &syntax.WordStripChars,
                                                &syntax.CodeStripChars,  &syntax.MeaningSeparators,
                                                &syntax.QualifierBrackets};
    struct Kept {
        std::array<QString, 9> sets;
        std::optional<TMeaningChars> chars;
    };
    constexpr std::size_t Ways = 4;
    thread_local std::array<Kept, Ways> kept;
    thread_local std::size_t next = 0;
    for (Kept& way : kept) {
        bool same = way.chars.has_value();
        for (std::size_t i = 0; same && i < sets.size(); ++i)
            same = way.sets[i].constData() == sets[i]->constData() && way.sets[i].size() == sets[i]->size();
        if (same) return *way.chars;
    }
    Kept& way = kept[next];
    next = (next + 1) % Ways;
    for (std::size_t i = 0; i < sets.size(); ++i)
        way.sets[i] = *sets[i];
    way.chars.emplace(syntax);
    return *way.chars;
}

} // namespace

// ---- User info, rections, phrases ----

void TTransDictionaryRection::Parse(QStringView word, const TLineSyntax& syntax) {
    *this = TTransDictionaryRection();
    // The sides and their prepositions and cases are views of the word, and the fields are made from them
    // at the end. The views are cut as a text's left and mid cut it: a view of the whole of a null word is
    // null (a null text), a view cut from a word is not (an empty view gives an empty text).
    QStringView left; // null when the word has no ":"
    QStringView right = word;
    if (const qsizetype colon = indexOfChar(word, u':'); colon >= 0) {
        left = word.first(colon);
        right = word.sliced(colon + 1);
    }
    // Preposition up to the first digit, the case text from it.
    const auto split = [](QStringView text, QStringView& preposition, QStringView& caseText) {
        qsizetype digit = 0;
        while (digit < text.size() && !(text.at(digit) >= u'0' && text.at(digit) <= u'9'))
            ++digit;
        preposition = digit == text.size() ? text : text.first(digit);
        caseText = digit == 0 ? text : text.sliced(digit);
    };
    QStringView sourcePreposition, sourceCase, targetPreposition, targetCase;
    static constexpr QStringView germanFixedPrepositions =
        u"<in1><an1><auf1><hinter1><neben1><über1><unter1><vor1><zwischen1><in2><an2><auf2><hinter2><neben2>"
        u"<über2><unter2><vor2><zwischen2><vor3><über3>";
    if (syntax.SourceLanguage == LanguageGerman &&
        IsWordInTagList(left, germanFixedPrepositions, false, false)) {
        sourcePreposition = left;
        sourceCase = QStringView();
    } else {
        split(left, sourcePreposition, sourceCase);
    }
    // A Hungarian case suffix written as the preposition becomes the case number.
    QString sourceNumber, targetNumber;
    const auto hungarianSuffix = [](QStringView& preposition, QStringView& caseText, QString& number) {
        const int code = HungarianCaseSuffixCode(preposition);
        if (code > 0) {
            preposition = QStringView();
            number = QString::number(code);
            caseText = number;
        }
    };
    if (syntax.SourceLanguage == LanguageHungarian)
        hungarianSuffix(sourcePreposition, sourceCase, sourceNumber);
    split(right, targetPreposition, targetCase);
    if (syntax.TargetLanguage == LanguageHungarian)
        hungarianSuffix(targetPreposition, targetCase, targetNumber);
    // Prepositions and case numbers are a few short words repeated all over a dictionary: shared texts.
    const auto shared = [](QStringView view) {
        return view.isNull() ? QString() : sharedText<SharedKind::Rection>(view.data(), view.size());
    };
    SourcePreposition = shared(sourcePreposition);
    SourceCaseText = shared(sourceCase);
    TargetPreposition = shared(targetPreposition);
    if (syntax.TargetLanguage == LanguagePolish) {
        if (TargetPreposition == u"zpowodu")
            TargetPreposition = u"z powodu"_qs;
        else if (TargetPreposition == u"zestrony")
            TargetPreposition = u"ze strony"_qs;
        else if (TargetPreposition == u"natemat")
            TargetPreposition = u"na temat"_qs;
        else if (TargetPreposition == u"wkwestii")
            TargetPreposition = u"w kwestii"_qs;
    } else if (syntax.TargetLanguage == LanguageEnglish && TargetPreposition == u"outof") {
        TargetPreposition = u"out of"_qs;
    }
    if (syntax.SourceLanguage == LanguageGerman || syntax.TargetLanguage == LanguageGerman) {
        const qsizetype size = targetCase.size();
        if (size >= 2 && targetCase[size - 2] == u'j' && targetCase[size - 1] == u'e') {
            targetCase.chop(2);
        } else if (size >= 1 && targetCase[size - 1] == u'j') {
            targetCase.chop(1);
            JFlag = true;
        } else if (size >= 1 && targetCase[size - 1] == u'e') {
            targetCase.chop(1);
            EFlag = true;
        }
    }
    TargetCaseText = targetCase.isEmpty() ? u"1"_qs : shared(targetCase);
}

int TTransDictionaryRections::Add(QStringView text, const TParseDictionary& dictionary) {
    const int index = TOBWBaseList::Add();
    if (TTransDictionaryRection* rection = Items(index)) rection->Parse(text, dictionary.LineSyntax());
    return index;
}

void TTransDictionaryPhrase::Parse(QStringView text, const TParseDictionary& dictionary) {
    const TLineSyntax& syntax = dictionary.LineSyntax();
    *this = TTransDictionaryPhrase();
    if (text.startsWith(syntax.PhraseSeparator)) text = text.mid(1);
    Key = dictionary.NormalizeKey(text.toString());
    const qsizetype separator = text.indexOf(syntax.KeySeparator);
    QString rest = separator < 0 ? QString() : text.mid(separator + 1).toString();
    if (!rest.isEmpty() && rest.at(0) != u' ') {
        const qsizetype end = wordEnd(rest, 0);
        Code = rest.left(end);
        rest.remove(0, qMin(end + 1, rest.size()));
    }
    if (hidesMarkedMeanings(CurrentProductId())) {
        const qsizetype mark = rest.indexOf(u" ‰");
        if (mark >= 0) {
            rest.remove(mark, 2);
            const qsizetype commaBefore = rest.lastIndexOf(u',', mark - 1);
            if (mark > 0 && commaBefore >= 0) {
                const qsizetype next = rest.indexOf(u',', commaBefore + 1);
                const qsizetype end = next < 0 ? rest.size() : next;
                HiddenItem = rest.mid(commaBefore, end - commaBefore);
                rest.remove(commaBefore, end - commaBefore);
            } else {
                const qsizetype next = rest.indexOf(u',');
                const qsizetype end = next < 0 ? rest.size() : next + 1;
                HiddenFirstItem = rest.left(end);
                rest.remove(0, end);
            }
        }
    }
    if (syntax.TargetInternalSpelling && HasLatinInternalSpelling(syntax.TargetLanguage))
        rest = TranslitToScriptPart(rest, syntax.TargetNumber, 3, QString(), QString());
    Text = rest;
}

int TTransDictionaryPhrases::Add(QStringView text, const TParseDictionary& dictionary) {
    const int index = TSharedItemList::Add();
    if (TTransDictionaryPhrase* phrase = Items(index)) phrase->Parse(text, dictionary);
    return index;
}

// ---- Meanings ----

int TTransDictionaryMeanings::Add(QStringView text, bool alternativeA, bool alternativeB, bool marked,
                                  const TParseDictionary& dictionary, bool keep) {
    const TMeaningChars& chars = meaningChars(dictionary.LineSyntax());
    return add(text, alternativeA, alternativeB, marked, dictionary, keep, chars, chars.of(text));
}

int TTransDictionaryMeanings::add(QStringView text, bool alternativeA, bool alternativeB, bool marked,
                                  const TParseDictionary& dictionary, bool keep, const TMeaningChars& chars,
                                  unsigned marks) {
    TTransDictionaryMeaning* meaning = AddItem();
    if (!meaning) return -1;
    const int index = Count() - 1;
    if (!text.isEmpty()) meaning->parse(text, alternativeA, alternativeB, dictionary, chars, marks, true);
    if (marked) meaning->Marked = true;
    if (!keep) meaning->Hidden = true;
    // Nobody else holds the fresh meaning yet. The parse only cuts the text, so a text without "/" gives
    // translations without one, and one without "7" and "8" notes of no such code (but for the note a
    // user dictionary makes of the inflection qualifier).
    const auto holdsSlash = [](const QString& t) { return t.contains(u'/'); };
    meaning->NoSlashInTranslations =
        !(marks & TMeaningChars::Slash) ||
        std::none_of(meaning->Translations.cbegin(), meaning->Translations.cend(), holdsSlash);
    const auto code7Or8 = [](const QString& note) { return TTransDictionaryMeaning::IsCode7Or8Note(note); };
    meaning->NoCode7Or8Notes =
        meaning->UserInfo.inflqual.isEmpty()
            ? !(marks & TMeaningChars::Digit7Or8)
            : std::none_of(meaning->Notes.cbegin(), meaning->Notes.cend(), code7Or8);
    return index;
}

void TTransDictionaryMeaning::Parse(QStringView text, bool alternativeA, bool alternativeB,
                                    const TParseDictionary& dictionary) {
    const TMeaningChars& chars = meaningChars(dictionary.LineSyntax());
    parse(text, alternativeA, alternativeB, dictionary, chars, chars.of(text), false);
}

void TTransDictionaryMeaning::parse(QStringView text, bool alternativeA, bool alternativeB,
                                    const TParseDictionary& dictionary, const TMeaningChars& chars,
                                    unsigned marks, bool fresh) {
    const TLineSyntax& syntax = dictionary.LineSyntax();
    const int productId = CurrentProductId();
    // The meaning is read from the caller's text; the few steps that cut something out of it work on a
    // copy, made at the first such cut. The steps only cut: a character the text does not hold (marks)
    // never turns up in it, and the steps that look for one are left out.
    QStringView m = text;
    CopyOnEdit edit(m);

    // 1. A fresh meaning with the alternative flags.
    if (!fresh) Clear();
    AlternativeA = alternativeA;
    AlternativeB = alternativeB;

    // 2. The user information of a user-dictionary meaning.
    if (syntax.Kind == 4 && m.contains(u"(ZNACZSUINFO")) {
        QString inner;
        QString& e = edit();
        if (takeUserInfoGroup(e, u"(ZNACZSUINFO", inner)) UserInfo.Parse(inner);
        m = e;
    }

    // 3. "(of%)" loses its brackets for an English target.
    if ((marks & TMeaningChars::Paren) && (marks & TMeaningChars::Percent) &&
        syntax.TargetLanguage == LanguageEnglish && indexOfMarker(m, u"(of%)") >= 0) {
        QString& e = edit();
        e.replace(u"(of%)"_qs, u"of%"_qs);
        m = e;
    }

    // 4. Alternatives in angle brackets.
    if ((marks & TMeaningChars::Angle) && syntax.SourceLanguage != LanguagePolish &&
        syntax.SourceLanguage != LanguageRussian && indexOfChar(m, u'<') >= 0 && productId != 13) {
        if (m.contains(u"<µ±")) {
            const QString alternative = KeepBracketedForms(m, syntax.NoteMarks);
            if (!alternative.isEmpty() && Owner)
                Owner->add(alternative, false, true, false, dictionary, false, chars, chars.of(alternative));
        } else if (!m.contains(u"<µ")) {
            const QString alternative = KeepBracketedForms(m, syntax.NoteMarks);
            if (!alternative.isEmpty() && Owner) {
                const bool b = m.contains(u'±');
                Owner->add(alternative, !b, b, false, dictionary, true, chars, chars.of(alternative));
            }
        }
        QString& e = edit();
        DeleteNestedBrackets(e, u"<");
        m = e;
    }

    // 5. and 6. Hidden for the product, excluded.
    if ((marks & TMeaningChars::Permille) && hidesMarkedMeanings(productId)) {
        const qsizetype mark = indexOfChar(m, u'‰');
        if (mark >= 0) {
            ProductHidden = true;
            QString& e = edit();
            e.remove(mark, 1);
            m = e;
        }
    }
    if (marks & TMeaningChars::Slash) {
        if (const qsizetype mark = indexOfMarker(m, u"///"); mark >= 0) {
            Excluded = true;
            QString& e = edit();
            e.remove(mark, 3);
            m = e;
        }
    }

    // 7. Qualifier groups that hold meaning features.
    if ((marks & TMeaningChars::Qualifier) && !syntax.QualifierBrackets.isEmpty()) {
        qsizetype pos = 0;
        while ((pos = findCharOfSet(m, syntax.QualifierBrackets, pos)) >= 0) {
            const qsizetype end = groupEnd(m, pos);
            FeatureSet features;
            ParseNameQualifiers(slice(m, pos, end - pos), features);
            if ((features & MeaningFeatureMask()).any()) {
                Features |= features;
                QString& e = edit();
                e.remove(pos, end - pos);
                m = e;
                if (Features.test(1))
                    Hidden = false;
                else if (Features.test(2))
                    Hidden = true;
            } else {
                pos = end;
            }
        }
    }

    // 8. The words. The slots are gathered first and the five lists made once, at their size. (The meaning
    // text does not change from here on: the slots' views of it stay valid.)
    GatheredSlots gatheredSlots;
    // Which lists get a text in some slot: the others are null texts only.
    bool anyTranslation = false, anyNote = false, anyPrefix = false, anySuffix = false, anyGrammar = false;
    const bool alternative = alternativeA || alternativeB;
    const auto isContext = [&](QChar ch) { return (chars(ch) & TMeaningChars::Context) != 0; };
    qsizetype pos = 0;
    while (pos < m.size()) {
        pos = skipBlanks(m, pos);
        if (pos >= m.size()) break;
        const QChar c = m.at(pos);
        const unsigned classes = chars(c);
        if ((classes & TMeaningChars::Skip) || (alternative && (classes & TMeaningChars::Context))) {
            // The group is passed over (the next slot starts after it as it would with the group cut out).
            pos = groupEnd(m, pos);
            continue;
        }
        if (classes & TMeaningChars::SubjectMark) {
            const qsizetype end = wordEnd(m, pos);
            const QStringView word = slice(m, pos, end - pos);
            if (word == u"+" || word == u"++" || word == u"+++") {
                if (!alternative) Preferred = true;
            } else {
                Qualifiers.set(
                    SubjectFieldOfQualifier(productId, syntax.SourceLanguage, sliceFrom(word, 1)));
            }
            pos = end;
            continue;
        }
        if (c == syntax.RectionMark) {
            const qsizetype end = wordEnd(m, pos);
            if (end - pos > 1) Rections.Add(slice(m, pos + 1, end - pos - 1), dictionary);
            pos = end;
            continue;
        }

        SlotTexts& slot = gatheredSlots.emplace_back();
        const qsizetype slotStart = pos;
        // Context before the word.
        pos = skipBlanks(m, pos);
        if (pos < m.size() && isContext(m.at(pos))) {
            const qsizetype end = groupEnd(m, pos);
            slot.prefix = contextGroup(m, pos, end);
            pos = end;
        }
        // The translation word.
        pos = skipBlanks(m, pos);
        if (pos < m.size()) {
            const QChar ch = m.at(pos);
            if (!(chars(ch) & (TMeaningChars::Context | TMeaningChars::GrammarOpen | TMeaningChars::NoteMark)) &&
                ch != syntax.RectionMark && ch != u'+') {
                // The word up to the next blank, with the classes of its characters (looked up only when the
                // meaning holds a character to strip from words).
                const QChar* data = m.data();
                qsizetype end = pos;
                unsigned wordClasses = 0;
                if (marks & TMeaningChars::WordStrip) {
                    for (; end < m.size() && data[end] != u' '; ++end)
                        wordClasses |= chars(data[end]);
                } else {
                    end = wordEnd(m, pos);
                }
                const QStringView word = slice(m, pos, end - pos);
                const bool hyphen = syntax.TargetLanguage == LanguageGerman && data[end - 1] == u'÷';
                if ((wordClasses & TMeaningChars::WordStrip) || hyphen) {
                    // Stripped or ending in "÷": the word is changed, as a text of its own.
                    QString changed = word.toString();
                    if (wordClasses & TMeaningChars::WordStrip)
                        changed = RemoveCharsOfSet(changed, syntax.WordStripChars);
                    if (syntax.TargetLanguage == LanguageGerman && !changed.isEmpty() &&
                        std::as_const(changed).back() == u'÷')
                        changed[changed.size() - 1] = u'-';
                    slot.changedTranslation = std::move(changed);
                    slot.changedWord = true;
                } else {
                    slot.translation = word;
                }
                if (gatheredSlots.size() == 1 && syntax.Kind == 4 && !UserInfo.inflqual.isEmpty())
                    slot.note = u'*' + UserInfo.inflqual;
                pos = end;
            }
        }
        // The note.
        pos = skipBlanks(m, pos);
        if (pos < m.size() && (chars(m.at(pos)) & TMeaningChars::NoteMark)) {
            const qsizetype end = wordEnd(m, pos);
            // The mark becomes "*"; code strip characters and "ď" go, unless they are note marks themselves.
            QVarLengthArray<QChar, 32> note;
            note.append(u'*');
            for (qsizetype k = pos + 1; k < end; ++k) {
                const QChar ch = m.at(k);
                if (ch == u'ď') NoteD = true;
                const unsigned noteClasses = chars(ch);
                if ((ch == u'ď' || (noteClasses & TMeaningChars::CodeStrip)) &&
                    !(noteClasses & TMeaningChars::NoteMark))
                    continue;
                note.append(ch);
            }
            slot.note = sharedNote(note.constData(), note.size());
            pos = end;
        }
        // The grammar text: the bracket group and the rest of its word.
        pos = skipBlanks(m, pos);
        if (pos < m.size() && (chars(m.at(pos)) & TMeaningChars::GrammarOpen)) {
            const qsizetype end = wordEnd(m, groupEnd(m, pos));
            slot.grammar = slice(m, pos, end - pos);
            pos = end;
        }
        // Context after the word.
        pos = skipBlanks(m, pos);
        if (pos < m.size() && isContext(m.at(pos))) {
            const qsizetype end = groupEnd(m, pos);
            slot.suffix = contextGroup(m, pos, end);
            pos = end;
        }
        // A word that no step could take (a "+" that is not a subject mark, say) is skipped, so the loop
        // always moves on.
        if (pos == slotStart) {
            gatheredSlots.pop_back();
            pos = wordEnd(m, pos);
            continue;
        }
        anyTranslation = anyTranslation || slot.hasTranslation();
        anyNote = anyNote || !slot.note.isNull();
        anyPrefix = anyPrefix || !slot.prefix.isNull();
        anySuffix = anySuffix || !slot.suffix.isNull();
        anyGrammar = anyGrammar || !slot.grammar.isNull();
    }
    if (!gatheredSlots.isEmpty()) {
        const qsizetype count = gatheredSlots.size();
        // The lists without a text share one list of null texts.
        const bool anyNulls = !(anyTranslation && anyNote && anyPrefix && anySuffix && anyGrammar);
        const QStringList* nulls = anyNulls ? &nullSlotTexts(count) : nullptr;
        // A list is given its texts by exchange with a list made for it (what it held goes with that one):
        // cheaper than an assignment, which is a call of its own for each list of each meaning.
        const auto put = [](QStringList& list, QStringList&& made) { list.swap(made); };
        // The list of a text of each slot, made by text(slot).
        const auto fill = [&](QStringList& list, bool any, auto text) {
            if (!any) {
                put(list, QStringList(*nulls));
                return;
            }
            // Made at its size with null texts, which the slots' texts replace in place.
            QStringList made(count);
            QString* out = made.data();
            for (SlotTexts& slot : gatheredSlots)
                *out++ = text(slot);
            put(list, std::move(made));
        };
        fill(Translations, anyTranslation, [](SlotTexts& slot) { return slot.takeTranslation(); });
        put(Notes, anyNote ? sharedNoteList(gatheredSlots) : QStringList(*nulls));
        // A context text marks the meaning as of the new or old spelling.
        const auto context = [&](QStringView group) {
            if (group.isNull()) return QString();
            QString text = roundBrackets(group);
            setSpellingFlags(*this, text, syntax);
            return text;
        };
        fill(Prefixes, anyPrefix, [&](SlotTexts& slot) { return context(slot.prefix); });
        fill(Suffixes, anySuffix, [&](SlotTexts& slot) { return context(slot.suffix); });
        fill(Grammars, anyGrammar, [](SlotTexts& slot) { return textOf(slot.grammar); });
    }

    // 9. A meaning without subject fields is general.
    if (Qualifiers.none()) Qualifiers.set(0);
}

// ---- Subentries ----

namespace {

// The short text holds the character (codes are a few characters long: a plain loop beats a search call).
bool holdsChar(QStringView text, QChar ch) {
    for (QChar member : text)
        if (member == ch) return true;
    return false;
}

// The code may be one of the labels the lists below name, which all begin with "*" (most codes do not).
bool isLabelCode(const QString& code) {
    return !code.isEmpty() && code.front() == u'*';
}

} // namespace

void TTransDictionarySubentry::Parse(QStringView text, const QString& defaultCode,
                                     const TParseDictionary& dictionary) {
    parse(text, defaultCode, dictionary, meaningChars(dictionary.LineSyntax()));
}

void TTransDictionarySubentry::parse(QStringView text, const QString& defaultCode,
                                     const TParseDictionary& dictionary, const TMeaningChars& chars) {
    const TLineSyntax& syntax = dictionary.LineSyntax();
    const TOBWAppConst& product = CurrentAppConst();
    Clear();
    // The segment is read from the caller's text: what is cut from its front only moves the view, and the
    // few cuts inside it work on a copy, made at the first such cut.
    QStringView s = text;
    CopyOnEdit edit(s);
    qsizetype lead = 0;
    while (lead < s.size() && s.at(lead) == u'#')
        ++lead;
    s = sliceFrom(s, lead);

    // The grammar code.
    if (!s.isEmpty() && s.at(0) != u' ') {
        const qsizetype end = wordEnd(s, 0);
        const QStringView word = slice(s, 0, end);
        Code = IsCleanCodeCore(word, syntax.SourceNumber, syntax.CodeStripChars)
                   ? sharedText<SharedKind::Code>(word.data(), word.size())
                   : ExtractCodeCore(word, syntax.SourceNumber, false, syntax.CodeStripChars);
        if (holdsChar(Code, u'ď')) {
            DMarked = true;
            Code.remove(u'ď');
        }
        // (Read through a const code: the code may be a shared text, which a non-const access copies.)
        const QString& code = Code;
        if (!code.isEmpty() && (inSet(code.front(), u"†‡/") || inSet(code.back(), u"†‡/")))
            Code = TrimChars(Code, u"†‡/");
        s = sliceFrom(s, qMin(end + 1, s.size()));
    } else if (!s.isEmpty()) {
        s = sliceFrom(s, 1);
    }
    // (Most codes hold no separator: they are left as they are, without the call that looks for it.)
    if (holdsChar(Code, syntax.SubentrySeparator)) Code.remove(syntax.SubentrySeparator);

    // Labels.
    switch (syntax.SourceLanguage) {
    case LanguagePolish:
        if (isLabelCode(Code) &&
            IsWordInTagList(Code, u"<*R><*r><*‰><*ř><*t><*i><*h><*C><*T><*x><*y><*Ź><*Ę>", false, false)) {
            Label = Code == u"*R" ? u"*r"_qs : Code;
            Code = defaultCode;
        } else if (Code.isEmpty() && !defaultCode.isEmpty()) {
            Code = defaultCode;
        }
        if (holdsChar(Code, u'ř')) RMarked = true;
        break;
    case LanguageGerman:
        if (isLabelCode(Code) &&
            IsWordInTagList(Code,
                            u"<*a><*d><*ad><*t><*s><*r><*rr><*R><*i><*h><*o><*v><*g><*ř><*Ş><*µ2><*µ3><*ii>"
                            u"<*ih><*is>",
                            false, false)) {
            Label = Code;
            Code = defaultCode;
        } else if (!Code.isEmpty() &&
                   (std::as_const(Code).back() == u'r' || std::as_const(Code).back() == u'R')) { // either case
            RMarked = true;
            Label = u"*r"_qs;
        } else if (Code.isEmpty() && !defaultCode.isEmpty()) {
            Code = defaultCode;
        }
        for (qsizetype at = indexOfMarker(s, u"(sich)"); at >= 0; at = indexOfMarker(s, u"(sich)", at)) {
            QString& e = edit();
            e.remove(at, 6);
            s = e;
            Reflexive = true;
        }
        break;
    case LanguageEnglish:
        if (QStringView(Code) != u"Ą") {
            const qsizetype start = skipBlanks(s, 0);
            QStringView rest = sliceFrom(s, start);
            if (rest.startsWith(u'=') && (rest.startsWith(u"==%") || rest.startsWith(u"===%"))) {
                const qsizetype end = wordEnd(s, start);
                Label = slice(s, start, end - start).startsWith(u"===%") ? u"===%"_qs : u"==%"_qs;
                s = sliceFrom(s, qMin(end + 1, s.size()));
            }
        }
        break;
    default: break;
    }

    // The user information of a user-dictionary subentry.
    if (syntax.Kind == 4 && s.contains(u"(PODSUINFO")) {
        QString inner;
        QString& e = edit();
        if (takeUserInfoGroup(e, u"(PODSUINFO", inner)) UserInfo.Parse(inner);
        s = e;
    }

    // The meanings, each ended by a meaning separator outside context and grammar groups. The same scan
    // gathers the classes of the meaning's characters: whether it holds a skip bracket (inside a group or
    // not), so that only such meanings are searched for the brackets to delete, and which characters the
    // steps of the meaning parse look for.
    qsizetype start = skipBlanks(s, 0);
    const QStringView scan = s; // the segment as it stands now (s is no longer cut)
    // Subentries have a handful of meanings: room for them is made once.
    if (start < s.size()) Meanings.Reserve(8);
    while (start < s.size()) {
        qsizetype pos = start;
        unsigned marks = 0;
        const QChar* units = scan.data();
        const qsizetype size = scan.size();
        for (; pos < size; ++pos) {
            const unsigned classes = chars(units[pos]);
            if (!(classes &
                  (TMeaningChars::Context | TMeaningChars::GrammarOpen | TMeaningChars::Separator))) {
                marks |= classes; // most characters: none of the three
                continue;
            }
            if (!(classes & (TMeaningChars::Context | TMeaningChars::GrammarOpen))) break;
            // The group up to its closing bracket (or the end), with the classes of all its characters; the
            // search goes on after it.
            marks |= classes;
            const QChar close = ClosingBracket(units[pos]);
            while (++pos < size) {
                marks |= chars(units[pos]);
                if (units[pos] == close) break;
            }
        }
        bool skipBracket = (marks & TMeaningChars::Skip) != 0;
        if (pos >= s.size()) pos = -1;
        const qsizetype end = pos < 0 ? s.size() : pos;
        const bool marked =
            !syntax.MarkedEndChars.isEmpty() && end < s.size() && inSet(s.at(end), syntax.MarkedEndChars);
        QStringView meaning = slice(s, start, end - start);
        QString cleaned; // the meaning when something is cut from it
        // The marks test builds remove all hold "<", ">" or "{".
        if (product.TestBuild && (marks & TMeaningChars::TestMark)) {
            cleaned = meaning.toString();
            if (product.DefaultPair == 1) {
                cleaned = DeleteBetweenBrackets(cleaned, u"{µ", u"}", u"", false, true, true);
                cleaned = DeleteBetweenBrackets(cleaned, u"<µ ", u">", u"", false, true, true);
            }
            for (QStringView mark : {u"<!!", u"<%%", u"!!>", u"%%>"})
                cleaned.remove(mark.toString());
            cleaned = DeleteBetweenBrackets(cleaned, u"<% ", u">", u"", false, true, true);
            cleaned = DeleteBetweenBrackets(cleaned, u"<! ", u">", u"", false, true, true);
            meaning = cleaned;
            marks = chars.of(meaning);
            skipBracket = (marks & TMeaningChars::Skip) != 0;
        }
        if (skipBracket) {
            if (meaning.data() != cleaned.constData()) cleaned = meaning.toString();
            DeleteNestedBrackets(cleaned, syntax.SkipBrackets);
            meaning = cleaned;
        }
        meaning = trimmedView(meaning);
        if (!meaning.isEmpty()) Meanings.add(meaning, false, false, marked, dictionary, true, chars, marks);
        start = end + 1;
        while (start < s.size() && s.at(start).isSpace())
            ++start;
    }
}

// ---- The line ----

void TTransDictionaryEntry::ParseLine(const QString& line, bool parsePhrases,
                                      const TParseDictionary& dictionary) {
    const TLineSyntax& syntax = dictionary.LineSyntax();

    // 1. and 2. The headword.
    Clear();
    const qsizetype separator = line.indexOf(syntax.KeySeparator);
    Headword = separator < 0 ? QString() : line.left(separator).trimmed();

    // 3. to 6. Strip, bracket group, tail, native script.
    if (!syntax.HeadwordStripChars.isEmpty()) {
        DeleteCharsOfSet(Headword, syntax.HeadwordStripChars);
        Headword = ReplaceAllText(Headword, u"  ", u" ").trimmed();
    }
    if (!syntax.HeadwordBracketChars.isEmpty()) {
        const qsizetype open = findCharOfSet(Headword, syntax.HeadwordBracketChars, 0);
        if (open >= 0) {
            const qsizetype end = groupEnd(Headword, open);
            HeadwordBracket = Headword.mid(open, end - open);
            Headword.remove(open, end - open);
            Headword = Headword.trimmed();
        }
    }
    if (!syntax.HeadwordTailChars.isEmpty()) {
        const qsizetype tail = findCharOfSet(Headword, syntax.HeadwordTailChars, 0);
        if (tail >= 0) {
            HeadwordTail = Headword.mid(tail);
            Headword = Headword.left(tail).trimmed();
        }
    }
    if (syntax.SourceInternalSpelling && HasLatinInternalSpelling(syntax.SourceLanguage))
        Headword = TranslitToScriptPart(Headword, syntax.SourceNumber, 3, QString(), QString());

    // 7. to 10. The article, cleaned, cut and in native script. It is read from the line: a cut at its end
    // only shortens the view, and the steps that change it work on a copy, made at the first change (the
    // view then shows the whole copy).
    QStringView article = separator < 0 ? QStringView(line) : QStringView(line).mid(separator + 1);
    CopyOnEdit edit(article);
    HeldChars held(article, {u'/', u'{',
                             syntax.KeywordMarker.isEmpty() ? u'/' : syntax.KeywordMarker.front().unicode(),
                             syntax.PhraseSeparator.unicode()});
    if (held.mayHold(u'/')) {
        // Searched for first: most articles with a "/" hold neither.
        if (indexOfMarker(article, u"// ") >= 0) {
            QString& e = edit();
            e.replace(u" // "_qs, u" "_qs);
            article = e;
        }
        if (indexOfMarker(article, u"/-/") >= 0) {
            QString& e = edit();
            e.remove(u"/-/"_qs);
            article = e;
        }
    }
    if (!syntax.ArticleCutMarker.isEmpty()) {
        const qsizetype cut = indexOfMarker(article, syntax.ArticleCutMarker);
        if (cut >= 0) edit.truncate(cut);
    }
    if (syntax.TargetInternalSpelling && HasLatinInternalSpelling(syntax.TargetLanguage)) {
        QString& e = edit();
        e = TranslitToScriptPart(e, syntax.TargetNumber, 3, QString(), QString());
        article = e;
        held.find(article);
    } else if (syntax.SourceInternalSpelling && HasLatinInternalSpelling(syntax.SourceLanguage)) {
        QString& e = edit();
        e = TranslitToScriptPart(e, syntax.SourceNumber, 4, u": "_qs, u"$"_qs);
        article = e;
        held.find(article);
    }

    // 11. No priority.
    if (const qsizetype at = held.mayHold(u'{') ? indexOfMarker(article, u"{NOPRIOR}") : -1; at >= 0) {
        NoPriorityA = NoPriorityB = true;
        QString& e = edit();
        e.remove(at, 9);
        article = e;
    }

    // 12. and 13. Qualifier groups of the entry, and its visibility.
    if (!syntax.QualifierBrackets.isEmpty() && held.mayHoldAny(syntax.QualifierBrackets)) {
        qsizetype pos = 0;
        while ((pos = findCharOfSet(article, syntax.QualifierBrackets, pos)) >= 0) {
            const qsizetype end = groupEnd(article, pos);
            if (syntax.SourceLanguage == LanguagePolish && pos + 1 < article.size() &&
                article.at(pos) == u'{' &&
                (article.at(pos + 1) == u'T' || article.at(pos + 1) == u'R' || article.at(pos + 1) == u'V')) {
                pos = end;
                continue;
            }
            FeatureSet features;
            ParseNameQualifiers(article.mid(pos, end - pos), features);
            if ((features & MeaningFeatureMask()).none()) {
                Features |= features;
                QString& e = edit();
                e.remove(pos, end - pos);
                article = e;
            } else {
                pos = end;
            }
        }
    }
    Visible = (Features & syntax.HiddenFeatures).none();

    // 14. The keyword.
    if (!syntax.KeywordMarker.isEmpty() && held.mayHold(syntax.KeywordMarker.front())) {
        for (qsizetype at = indexOfMarker(article, syntax.KeywordMarker); at >= 0;
             at = indexOfMarker(article, syntax.KeywordMarker, at)) {
            QString& e = edit();
            e.remove(at, syntax.KeywordMarker.size());
            const qsizetype end = wordEnd(e, at);
            Keyword = e.mid(at, end - at);
            e.remove(at, end - at);
            article = e;
        }
    }

    // 15. Phrases: each from a phrase separator to the next; the index of the first, or -1.
    const auto addPhrases = [&](QStringView text) -> qsizetype {
        const qsizetype first = indexOfChar(text, syntax.PhraseSeparator);
        if (first < 0) return first;
        qsizetype start = first;
        while (start >= 0 && start < text.size()) {
            const qsizetype next = indexOfChar(text, syntax.PhraseSeparator, start + 1);
            const qsizetype end = next < 0 ? text.size() : next;
            Phrases.Add(text.mid(start, end - start), dictionary);
            start = next;
        }
        return first;
    };
    const bool phraseSeparator = held.mayHold(syntax.PhraseSeparator);
    if (parsePhrases && !syntax.PhraseDictionary) {
        if (const qsizetype first = phraseSeparator ? addPhrases(article) : -1; first >= 0)
            edit.truncate(first);
    } else if (parsePhrases) {
        int found = -1;
        if (syntax.PhraseDictionary->FindWord(Headword, found))
            addPhrases(syntax.PhraseDictionary->GetLine(found));
    } else {
        const qsizetype first = phraseSeparator ? indexOfChar(article, syntax.PhraseSeparator) : -1;
        if (first >= 0) edit.truncate(first);
    }

    // 16. Polish brace tags.
    if (syntax.SourceLanguage == LanguagePolish) {
        qsizetype pos = 0;
        while ((pos = indexOfChar(article, u'{', pos)) >= 0) {
            const qsizetype close = indexOfChar(article, u'}', pos + 1);
            if (close < 0) break;
            const QChar first = pos + 1 < close ? article.at(pos + 1) : QChar();
            if (first == u'T' || first == u'R' || first == u'V') {
                BraceTags += article.mid(pos + 1, close - pos - 1);
                QString& e = edit();
                e.remove(pos, close - pos + 1);
                article = e;
            } else {
                pos = close + 1;
            }
        }
    }

    // 17. Subentries, with the pending default code of Polish and German articles.
    const bool defaultCodes =
        syntax.SourceLanguage == LanguagePolish || syntax.SourceLanguage == LanguageGerman;
    QString pendingCode;
    const TMeaningChars& chars = meaningChars(syntax);
    // Articles have a few subentries: room for them is made once.
    if (!article.isEmpty()) Subentries.Reserve(4);
    qsizetype pos = 0;
    while (pos < article.size()) {
        while (pos < article.size() && article.at(pos) == u'#')
            ++pos;
        if (pos >= article.size()) break;
        qsizetype end = indexOfChar(article, u'#', pos);
        if (end < 0) end = article.size();
        const QStringView segment = article.mid(pos, end - pos);
        pos = end;
        const QStringView trimmed = segment.trimmed();
        if (trimmed.isEmpty()) continue;
        if (defaultCodes && segment.at(0) != u' ' && indexOfChar(trimmed, u' ') < 0) {
            pendingCode = trimmed.toString();
            pendingCode.remove(syntax.SubentrySeparator);
            continue;
        }
        // (As Subentries.Add does, with the character classes looked up once for the line.)
        if (TTransDictionarySubentry* subentry = Subentries.AddItem())
            subentry->parse(segment, pendingCode, dictionary, chars);
    }

    // 18. Merges of main dictionaries; empty subentries go when others remain.
    if (syntax.Kind == 0) {
        ApplyLanguageMerges(syntax);
        MergeLabelledSubentries(syntax);
        for (int i = Subentries.Count() - 1; i >= 0 && Subentries.Count() > 1; --i)
            if (std::as_const(Subentries).Items(i)->Meanings.Count() == 0) Subentries.Delete(i);
    }

    // 19. Homograph labels: one number per run of equal codes.
    int counter = 1;
    for (int i = 0; i < Subentries.Count(); ++i) {
        TTransDictionarySubentry* subentry = Subentries.Items(i);
        if (i > 0 && subentry->Code != std::as_const(Subentries).Items(i - 1)->Code) ++counter;
        subentry->HomographLabel = homographLabel(counter);
    }

    // 20. to 22. Duplicates, features of the first meanings, spelling pairs.
    if (syntax.Kind == 0 && syntax.CrossReferencesExpanded)
        for (int i = 0; i < Subentries.Count(); ++i)
            Subentries.Items(i)->MergeDuplicateMeanings(syntax);
    for (int i = 0; i < Subentries.Count(); ++i)
        if (const TTransDictionaryMeaning* first = std::as_const(Subentries).Items(i)->Meanings.Items(0))
            Features |= first->Features;
    if (syntax.Kind == 0 && syntax.TargetLanguage == LanguageGerman) PairSpellingVariants();
}

QString TTransDictionaryEntry::AsLine(const TParseDictionary& dictionary) const {
    const TLineSyntax& syntax = dictionary.LineSyntax();
    QString line = Headword + u' ' + syntax.KeySeparator;
    for (int i = 0; i < Subentries.Count(); ++i) {
        const TTransDictionarySubentry* subentry = Subentries.Items(i);
        line += u"##"_qs;
        line += subentry->Code;
        line += u" (PODSUINFO "_qs;
        line += subentry->UserInfo.AsText();
        line += u" ) "_qs;
        line += subentry->Meanings.AsText();
        line += u' ';
    }
    return line;
}

} // namespace wf
