#pragma once

// TTagList: a constant tag list ("<item><item>...") that the rules ask again and again. It holds the text
// (which must outlive it: a literal) and converts to QStringView for every other use. Contains answers
// exactly what IsWordInTagList answers on the text; a list of more than a unit or two first builds, once
// and safely under several threads, a hash set of its items (and of their lower-cased forms), so a look-up
// costs a test of the word's length and first letter, mostly, or one hash, instead of a scan of the whole
// text. Only plain lists are indexed: units of "<" item ">" one after the other, items without brackets;
// any other text, and a word holding a bracket, is scanned.
//
// Declare lists at namespace scope: `const TTagList Modals{u"<can><could><may>"};` (constant
// initialised, no start-up cost).

#include <QString>
#include <QStringView>

#include <atomic>
#include <mutex>

namespace wf {

class TTagList {
public:
    explicit constexpr TTagList(QStringView text) noexcept : Text(text) {}
    ~TTagList();
    TTagList(const TTagList&) = delete;
    TTagList& operator=(const TTagList&) = delete;

    constexpr QStringView View() const noexcept { return Text; }
    constexpr operator QStringView() const noexcept { return Text; }

    // IsWordInTagList(word, View(), ignoreCase, stripDigits).
    bool Contains(QStringView word, bool ignoreCase = false, bool stripDigits = false) const;

    // Lists shorter than this are scanned: the scan of a text this short costs no more than the set.
    static constexpr qsizetype IndexFrom = 8;

private:
    struct Index;
    const Index* index() const {
        if (Ready.load(std::memory_order_acquire)) return Built;
        return buildIndex();
    }
    const Index* buildIndex() const;

    QStringView Text;
    mutable std::once_flag Once;
    // Written once under Once; owned (deleted by the destructor).
    mutable const Index* Built = nullptr;
    // Set (release) once Built is final: later questions read Built without the once flag.
    mutable std::atomic<bool> Ready{false};
};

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
