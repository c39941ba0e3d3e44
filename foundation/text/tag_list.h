#pragma once

// TTagList: a constant tag list ("<item><item>...") that the rules ask again and again. It holds the text
// (which must outlive it: a literal) and converts to QStringView for every other use. Contains answers
// exactly what IsWordInTagList answers on the text; a long list first builds, once and safely under
// several threads, a hash set of its items (and of their lower-cased forms), so a look-up costs one hash
// instead of a scan of the whole text. Only plain lists are indexed: units of "<" item ">" one after the
// other, items without brackets; any other text, and a word holding a bracket, is scanned.
//
// Declare lists at namespace scope: `const TTagList Modals{u"<can><could><may>"};` (constant
// initialised, no start-up cost).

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

    // Lists shorter than this are scanned: the scan of a short text costs less than hashing the word.
    static constexpr qsizetype IndexFrom = 48;

private:
    struct Index;
    const Index* index() const;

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

} // namespace wf
