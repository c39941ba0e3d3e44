/*
 * Gives a dictionary's language pair the characters that structure its lines. A constant table
 * holds one row per group of pairs, and the lookup copies the row whose source and target lists
 * both hold the requested languages. Direction counts: Polish to English and English to Polish are
 * separate rows with different sets. No pair occurs in two rows, so the order of the rows does not
 * matter as long as that stays true.
 */
#include "dictionary/entry/markup_characters.h"

#include "foundation/language/language_table.h"

#include <initializer_list>

namespace wf {

namespace {

// Rows are filled by position, so a field added or moved here has to be added or moved in every
// row as well. The strings are sets of single characters and end at the first null. The two lists
// do not own their elements; they stay valid because the table is a constant with static lifetime.
struct MarkupRow {
    std::initializer_list<int> sources;
    std::initializer_list<int> targets;
    const char16_t* headwordStrip;
    const char16_t* codeStrip;
    const char16_t* wordStrip;
    const char16_t* headwordTail;
    const char16_t* qualifierBrackets;
    const char16_t* grammarOpen;
    const char16_t* skipBrackets;
    const char16_t* markedEnd;
    const char16_t* articleCut;
};

// Short names for the table only. They are language indexes, not the internal language numbers
// that the grammar code works with.
constexpr int pl = LanguagePolish;
constexpr int en = LanguageEnglish;
constexpr int de = LanguageGerman;
constexpr int fr = LanguageFrench;
constexpr int it = LanguageItalian;
constexpr int es = LanguageSpanish;
constexpr int pt = LanguagePortuguese;
constexpr int nl = LanguageDutch;
constexpr int ru = LanguageRussian;
constexpr int hu = LanguageHungarian;
constexpr int zh = LanguageChinese;
constexpr int jp = LanguageJapanese;

// One row per group of pairs: every source of a row with every target of it.
const MarkupRow markupRows[] = {
    {{pl}, {en}, u"αγπλδ", u"ÝŮŰµ", u"", u"", u"{", u"", u"[", u"", u""},
    {{pl}, {de}, u"<>", u"", u"", u"", u"{", u"", u"[<", u"", u""},
    {{pl}, {fr}, u"", u"±đ=¤‡&+", u"", u"", u"{", u"", u"[", u"", u""},
    {{pl}, {it}, u"", u"÷", u"", u"", u"{", u"", u"[", u";", u""},
    {{pl}, {es}, u"<>{}", u"§±‰µĐ¤ş", u"", u"", u"{", u"", u"[", u"", u""},
    {{pl}, {ru}, u"", u"", u"÷[]¤", u"", u"{", u"", u"<", u"", u""},
    {{en}, {pl}, u"αβγλκπδεζ", u"", u"¦", u"{", u"{", u"{", u"[", u"", u""},
    {{en}, {de}, u"", u"", u"§¤", u"", u"{", u"", u"[<", u"", u""},
    {{en}, {fr, it, es, pt}, u"Ž", u"ÔŐę", u"±÷", u"{", u"{", u"{", u"[<", u"", u""},
    {{en}, {hu}, u"=[]()", u"÷", u"", u"", u"", u"", u"", u"", u""},
    {{de}, {pl}, u"@", u">ű", u"", u"", u"{", u"", u"[", u"", u"{±Ę"},
    {{de}, {en, fr, it, es, pt}, u"", u"", u"", u"", u"{", u"", u"[", u"", u""},
    {{fr}, {pl}, u"", u"±đ=¤‡&+Ý", u"", u"[{", u"{", u"", u"[", u"", u""},
    {{fr}, {en, de, it, es, pt}, u"", u"", u"§", u"", u"{", u"", u"[<", u"", u""},
    {{it}, {pl}, u"", u"ű", u"", u"", u"{", u"", u"[", u"", u""},
    {{it}, {en, de, fr, es, pt}, u"¦¤", u"", u"£", u"", u"{", u"", u"[<", u"", u""},
    {{es, pt}, {pl}, u"[]", u"»Đ±ž", u"", u"", u"{", u"", u"[{", u"", u""},
    {{es}, {en, de, fr, it}, u"", u"", u"£", u"", u"{", u"", u"[{<", u"", u""},
    {{pt}, {en, de, fr, it}, u"", u"", u"£", u"", u"{", u"", u"[{<", u"", u""},
    {{nl}, {en}, u"", u"@*=R", u"", u"", u"", u"", u"<{[", u"", u""},
    {{ru}, {pl}, u"±÷[]¤=§µţŢŤŹ©Ü", u"ĎŐČÝŕ@*µ‡&", u"[]", u"", u"{", u"", u"<", u"", u""},
    {{hu}, {en}, u"¦|[]", u"*÷Č±&Ż", u"µ‰¤¦@†‡şß%ĄŻ", u"", u"", u"", u"<", u"", u""},
    {{zh, jp}, {en}, u"", u"@", u"", u"", u"", u"", u"<{[", u"", u""},
};

bool contains(std::initializer_list<int> list, int value) {
    for (int item : list)
        if (item == value) return true;
    return false;
}

} // namespace

// NoteMarks is set before the search, so a pair without a row, such as Polish to Portuguese, still
// gets "*@" with all other sets empty. German to Polish is the one pair that receives an article
// cut marker.
TMarkupCharacters GetMarkupCharacters(int sourceLanguage, int targetLanguage) {
    TMarkupCharacters markup;
    markup.NoteMarks = u"*@"_qs;
    for (const MarkupRow& row : markupRows) {
        if (!contains(row.sources, sourceLanguage) || !contains(row.targets, targetLanguage)) continue;
        markup.HeadwordStripChars = QString::fromUtf16(row.headwordStrip);
        markup.CodeStripChars = QString::fromUtf16(row.codeStrip);
        markup.WordStripChars = QString::fromUtf16(row.wordStrip);
        markup.HeadwordTailChars = QString::fromUtf16(row.headwordTail);
        markup.QualifierBrackets = QString::fromUtf16(row.qualifierBrackets);
        markup.GrammarOpenChars = QString::fromUtf16(row.grammarOpen);
        markup.SkipBrackets = QString::fromUtf16(row.skipBrackets);
        markup.MarkedEndChars = QString::fromUtf16(row.markedEnd);
        markup.ArticleCutMarker = QString::fromUtf16(row.articleCut);
        // The first match ends the search; a second row for the same pair further down would have
        // no effect.
        break;
    }
    return markup;
}

} // namespace wf
