#pragma once

// TTagList: a constant tag list ("<item><item>...") that the rules ask again and again. It holds the text
// (which must outlive it: a literal) and converts to QStringView for every other use. Contains answers
// exactly what IsWordInTagList answers on the text; a list first builds, once and safely under several
// threads, a hash set of its items (and, at the first question that ignores
// case, one of their lower-cased forms), so a look-up costs a test of the word's first letter, and of its
// length with its first two letters, mostly, or one hash, instead of a scan of the whole text. Only plain lists are indexed: units of "<" item ">" one after the other, items without brackets;
// any other text, and a word holding a bracket, is scanned.
//
// Declare lists at namespace scope: `const TTagList Modals{u"<can><could><may>"};` (constant
// initialised, no start-up cost), or write them where they are asked as `u"<can><could><may>"_tags`
// (one TTagList per distinct text for the whole program; see below).

#include <QString>
#include <QStringView>

#include <atomic>
#include <cstddef>
#include <mutex>

namespace wf {

namespace tag_list_sets {
struct TItemSlot;
}

// Aligned to a cache line: the fields a question reads (the filters, the item table) fill the first line,
// so that a list turns a word away, or finds the item's slot, reading one line of its own.
class alignas(64) TTagList {
public:
    explicit constexpr TTagList(QStringView text) noexcept : Data(text.utf16()), Size(text.size()) {}
    // The same from the characters and their count (TagListOf: a view of them is no constant there).
    constexpr TTagList(const char16_t* data, qsizetype size) noexcept : Data(data), Size(size) {}
    ~TTagList();
    TTagList(const TTagList&) = delete;
    TTagList& operator=(const TTagList&) = delete;

    QStringView View() const noexcept { return QStringView(Data, Size); }
    operator QStringView() const noexcept { return View(); }

    // IsWordInTagList(word, View(), ignoreCase, stripDigits). Most words the rules ask start with a
    // letter no item starts with: those are answered here, without a call, once the list is prepared.
    bool Contains(QStringView word, bool ignoreCase = false, bool stripDigits = false) const {
        if (!stripDigits && !word.isEmpty() && Ready.load(std::memory_order_acquire)) {
            const char16_t first = word.front().unicode();
            if (!ignoreCase) {
                if (!(FirstLetters & letterBit(first))) return false;
                if (Slots) return containsIndexed(word, false);
            } else if (first < 0x80) {
                const char16_t lowered = first >= u'A' && first <= u'Z' ? char16_t(first + 32) : first;
                if (!(LoweredFirstLetters & letterBit(lowered))) return false;
                if (Slots) return containsIndexed(word, true);
            }
        }
        return containsPrepared(word, ignoreCase, stripDigits);
    }

    // IsWordInTagList scans a list text shorter than this rather than look its prepared list up: the scan
    // of a text this short costs no more than the look-up. A TTagList indexes any plain list.
    static constexpr qsizetype IndexFrom = 8;

private:
    struct Index;
    static constexpr quint64 letterBit(char16_t ch) noexcept { return quint64(1) << (ch & 63); }
    bool containsPrepared(QStringView word, bool ignoreCase, bool stripDigits) const;
    // The answer from the index (Built, ready) for a word, without digits to strip, whose first letter
    // some item (lower-cased with ignoreCase) starts with.
    bool containsIndexed(QStringView word, bool ignoreCase) const;
    bool findIndexed(const Index* found, QStringView word, bool ignoreCase) const;
    bool mayStart(std::size_t bit) const { return (Starts[bit / 64] >> (bit % 64)) & 1; }
    static constexpr quint32 lengthBit(qsizetype n) noexcept { return quint32(1) << (n < 31 ? n : 31); }
    std::size_t slotMask() const { return (std::size_t(1) << SlotBits) - 1; }
    const Index* index() const {
        if (Ready.load(std::memory_order_acquire)) return Built;
        return buildIndex();
    }
    const Index* buildIndex() const;

    // The first cache line. Every field but Ready is written once under Once, read only after Ready.
    // The start bit (length and first two characters) of every item of up to eight characters as written,
    // and of every run of units as long: no word of up to eight characters matches unless its bit is set.
    mutable quint64 Starts[4] = {};
    // Bit (c & 63) of the first letter of every item, as written and lower-cased (a match, even one
    // spanning several units, starts with one of them); every bit while there is no index.
    mutable quint64 FirstLetters = ~quint64(0);
    mutable quint64 LoweredFirstLetters = ~quint64(0);
    // The table of Built's items as written (1 << SlotBits slots); null while there is no index.
    mutable const tag_list_sets::TItemSlot* Slots = nullptr;
    // lengthBit of every item's length (lower-casing keeps it): a word of no item's length matches only
    // by holding a bracket (a run of units).
    mutable quint32 Lengths = ~quint32(0);
    mutable quint8 SlotBits = 0;
    // Set (release) once Built is final: later questions read Built without the once flag.
    mutable std::atomic<bool> Ready{false};

    const char16_t* Data;
    qsizetype Size;
    mutable std::once_flag Once;
    // Written once under Once; owned (deleted by the destructor).
    mutable const Index* Built = nullptr;
};

// The text of a tag-list literal as a template argument (`u"<a><b>"_tags`).
template <std::size_t N>
struct TTagListText {
    char16_t Chars[N];
    constexpr TTagListText(const char16_t (&text)[N]) noexcept {
        for (std::size_t k = 0; k < N; ++k)
            Chars[k] = text[k];
    }
    static constexpr qsizetype Size = qsizetype(N) - 1; // without the closing null
};

// The one TTagList of a literal text, constant initialised (so ready for any other constant's set-up);
// every place writing the same text shares it.
template <TTagListText Text>
constinit inline const TTagList TagListOf{Text.Chars, Text.Size};

// `u"<in><on><at>"_tags`: the prepared list of a literal written where it is asked, with no look-up of
// the text at each question (IsWordInTagList finds a literal's prepared list by its address every time).
template <TTagListText Text>
constexpr const TTagList& operator""_tags() noexcept {
    return TagListOf<Text>;
}

// IsWordInTagList on a prepared list (a `_tags` literal or a TTagList constant): the answer of the text's
// scan, without looking the list up by its text.
inline bool IsWordInTagList(QStringView word, const TTagList& tagList, bool ignoreCase, bool stripDigits) {
    return tagList.Contains(word, ignoreCase, stripDigits);
}

// The prepared list of a tag list that lies in the program's constant data (a literal, which lives and
// stays the same as long as the program runs), made once for the process; null for any other text (the
// caller scans it). Any number of threads may ask at once.
const TTagList* PreparedTagList(QStringView constantText);

// The prepared list of a tag list that a QString holds for the whole run (a table read once), made once
// for the process and kept with a copy of the QString; null past a bound. Only for lasting texts: a text
// made afresh for every question would be kept again every time until the bound.
const TTagList* PreparedLastingTagList(const QString& text);
// IsWordInTagList(word, tagList, ignoreCase, stripDigits) through PreparedLastingTagList.
bool IsWordInLastingTagList(QStringView word, const QString& tagList, bool ignoreCase, bool stripDigits);

} // namespace wf
