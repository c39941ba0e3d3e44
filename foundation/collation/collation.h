#pragma once

#include <QString>

#include <cstdint>

namespace wf {

// Option word of CompareForLanguage.
enum TCompareOption : unsigned {
    coLowerFirstCapital = 0x0001, // the first text compared with a leading capital lowered
    coLowerIfCapital = 0x0002,    // the first text compared fully lowered when it has any capital
    coFoldUnderCapital =
        0x0004,                 // English/French: fold accents of the second text under capitals of the first
    coFoldAccents = 0x0008,     // fold accents of both texts by the language's primary row
    coSharpSToSs = 0x0010,      // German/Dutch: ß as ss
    coUmlautToDigraph = 0x0020, // German/Dutch: ß as ss, ä ö ü as ae oe ue
    coKeepStress = 0x0040,      // Russian: keep stress marks
    coFoldYo = 0x0080,          // Russian: ë counts as e
    coStressFreeEqual = 0x0100, // Russian: equal when the first text equals the second without stress and ë
    coStripStress = 0x0200,     // Russian: strip stress marks even with coKeepStress
    coHungarianGeminates = 0x0400, // Hungarian: expand doubled digraphs
    coNoSoftHyphens = 0x0800,      // remove soft hyphens (not for Chinese and Japanese)
    coLowerBoth = 0x1000,          // lower-case both texts before the walk
};

// The option word of every binary search: soft hyphens removed, Russian stress-insensitive equality.
inline constexpr unsigned DefaultCompareOptions = 0x0900;

// The one order of all dictionary files, stores and sorted lists. Negative when s1 sorts before s2, 0 when
// they count as equal, positive after. The result is -1, 0 or 1 except in one final tie-break that returns
// the difference of two character codes.
//
// This is NOT a strict weak order (two different texts can compare -1 both ways round): use it for binary
// search and insertion only, never with std::sort, std::set or std::map.
int CompareForLanguage(const QString& s1, const QString& s2, int languageNumber, unsigned options);
// What a text holds that the rewriting steps of CompareForLanguage look at (a few bits, fits a byte).
// Stores compute it once per key so that a comparison need not rescan the key.
unsigned CollationTextTraits(QStringView text);

// The first letters of a text as the walk of CompareForLanguage (DefaultCompareOptions) weighs them,
// packed into a number: the weights of the first WalkPrefixLetters letters one byte each from the top
// (0 past the last letter) and the number of letters in the lowest byte (WalkPrefixLetters + 1 for more).
// Where the numbers of two texts differ, and neither is 0, CompareForLanguage (a, b, languageNumber,
// DefaultCompareOptions) has the sign of a's number minus b's; equal numbers tell nothing. 0 for a text
// the walk does not see as written among its first letters (an empty text or one without letters, a
// character the rewriting steps change, a ß, a letter without a rank) and in languages whose rewriting is
// not plain.
inline constexpr int WalkPrefixLetters = 7;
quint64 CollationWalkPrefix(QStringView text, int languageNumber);
// The same for the text's letters from the 8th on (the first WalkPrefixLetters of them weighed, counted up
// to WalkPrefixLetters + 1), for two texts whose CollationWalkPrefix is the same: where these numbers
// differ, and neither is 0, the comparison has the sign of a's minus b's. 0 for a text of fewer than 8
// letters, one whose CollationWalkPrefix is 0, and one with a ß or a letter without a rank among them.
quint64 CollationWalkPrefixNext(QStringView text, int languageNumber);
// CollationWalkPrefix of a text as the comparison with a prepared text walks it when the text holds
// characters the rewriting steps change (TPreparedCompare::TakesRewrittenPrefix says when it does): soft
// hyphens removed, quotes and apostrophes made plain and each ß written out as "ss"; next its
// CollationWalkPrefixNext. 0 (both) when the text keeps a character some rewriting step changes.
quint64 CollationRewrittenWalkPrefix(QStringView text, int languageNumber, quint64& next);
// CollationWalkPrefix (and in next CollationWalkPrefixNext) of a text as the German folding with umlauts
// (coUmlautToDigraph: each ß written as ss, ä ö ü as ae oe ue) writes the other text of a comparison, in
// German and Dutch (the languages that fold so); 0 (both) in other languages and for a text some rewriting
// step changes. For a text outside ASCII, which a folding comparison walks as folded: where this number and
// the prepared text's differ (TPreparedCompare::CompareFoldedPrefix), neither 0, they tell the comparison.
quint64 CollationGermanFoldedWalkPrefix(QStringView text, int languageNumber, quint64& next);
// Whether CollationGermanFoldedWalkPrefix gives a number for texts of the language.
bool CollationFoldsGerman(int languageNumber);
// Whether the walk prefix of a text that begins with ch weighs ch as its first letter (a letter of the
// language with a weight, no dash, and nothing a rewriting step changes). False from U+0300 on.
bool CollationWeighsAsFirstLetter(QChar ch, int languageNumber);

// One text compared with many others under the same language and options, as a binary search or a
// relaxed lookup pass does: the rewriting that depends on this text alone (accent folding, ß and umlaut
// expansion, lowering) is done once here, and Compare does only what depends on the other text.
// Compare (other, CollationTextTraits (other)) gives exactly CompareForLanguage (text, other, ...).
class TPreparedCompare {
public:
    TPreparedCompare(const QString& text, int languageNumber, unsigned options);
    // The same with CollationTextTraits (text) given.
    TPreparedCompare(const QString& text, int languageNumber, unsigned options, unsigned traits);
    // The text of sameText in its language, prepared for the options (what depends on the text alone is
    // taken from sameText where the options leave it alike).
    TPreparedCompare(const TPreparedCompare& sameText, unsigned options);
    int Compare(QStringView other, unsigned otherTraits) const;
    const QString& Text() const { return m_text; }
    // CollationWalkPrefix of the text as the comparison walks it (after this side's folding and lowering),
    // when it may be set against the CollationWalkPrefix of any other text; 0 otherwise. Where the two
    // numbers differ and neither is 0, Compare has the sign of this one's minus the other's.
    quint64 WalkPrefix() const;
    // The sign of Compare (other, otherTraits) when the walk prefixes tell it (otherPrefix the
    // CollationWalkPrefix of the other text); 0 when they do not.
    int ComparePrefix(quint64 otherPrefix, unsigned otherTraits) const {
        if (m_prefix == 0 || otherPrefix == 0 || otherPrefix == m_prefix) return 0;
        // A folded other text (one outside ASCII, when the options fold) is walked otherwise than written.
        if (m_folds && (otherTraits & NonAsciiTrait)) return 0;
        return m_prefix < otherPrefix ? -1 : 1;
    }
    // The same, with the other text at hand and its CollationWalkPrefixNext (0 when not known): a folded
    // text whose first letters are ASCII letters (which folding leaves as they are) is told apart by its
    // prefix too, and two texts with the same prefix by their next ones. The other text is read only where
    // PrefixNeedsText (otherTraits): elsewhere it may be left empty.
    bool PrefixNeedsText(unsigned otherTraits) const {
        return m_prefix != 0 && m_folds && (otherTraits & NonAsciiTrait);
    }
    // Whether Compare folds another text outside ASCII by the German folding with umlauts, so that such a
    // text is told by its CollationGermanFoldedWalkPrefix (CompareFoldedPrefix) instead of its own.
    bool TakesFoldedPrefix() const { return m_foldsUmlauts && m_prefix != 0; }
    // Where TakesFoldedPrefix: the sign of Compare (other, otherTraits) for another text outside ASCII
    // without RewrittenTrait when its CollationGermanFoldedWalkPrefix (folded, and next, 0 when not known)
    // tells it; 0 when it does not.
    int CompareFoldedPrefix(quint64 folded, quint64 foldedNext) const {
        if (folded == 0) return 0;
        if (folded != m_prefix) return m_prefix < folded ? -1 : 1;
        if (m_prefixNext == 0 || foldedNext == 0 || foldedNext == m_prefixNext) return 0;
        return m_prefixNext < foldedNext ? -1 : 1;
    }
    int ComparePrefix(QStringView other, quint64 otherPrefix, unsigned otherTraits, quint64 otherNext = 0) const {
        if (m_prefix == 0 || otherPrefix == 0) return 0;
        if (m_folds && (otherTraits & NonAsciiTrait)) {
            if (otherPrefix == m_prefix || !startsWithAsciiLetters(other)) return 0;
            return m_prefix < otherPrefix ? -1 : 1;
        }
        if (otherPrefix != m_prefix) return m_prefix < otherPrefix ? -1 : 1;
        if (m_prefixNext == 0 || otherNext == 0 || otherNext == m_prefixNext) return 0;
        return m_prefixNext < otherNext ? -1 : 1;
    }
    // CollationWalkPrefixNext of the text as walked, when WalkPrefix is not 0; 0 otherwise.
    quint64 WalkPrefixNext() const { return m_folds ? 0 : m_prefixNext; }
    int Language() const { return m_language; }
    // Whether the text prepared with the options, which differ from this one's at most in the lowering of
    // the first letter (coLowerFirstCapital) and of the whole text (coLowerIfCapital), would compare
    // every other text alike: so when this text, as folded, has no capital for them to lower.
    bool ComparesAlikeUnder(unsigned options) const;
    // Whether the text prepared with the options, which may differ from this one's in the German folding
    // (coSharpSToSs, coUmlautToDigraph), and in the case options where the text has no capital to lower,
    // compares alike every other text whose traits hold none of NonAsciiTrait, RewrittenTrait and
    // SharpSTrait: so when this text is ASCII (the folding changes neither text then, nor the walk prefixes).
    bool ComparesAsciiAlikeUnder(unsigned options) const;
    // Whether the text prepared with the options, which may differ from this one's in the German folding and
    // in the case options, has this one's walk prefixes, so that its ComparePrefix gives what this one's does
    // for every other text without RewrittenTrait and SharpSTrait under the same folding, and without any of
    // the three traits above under other folding: so when this text is ASCII and its language weighs the
    // capitals of ASCII as the small letters in the walk.
    bool WalksAsciiAlikeUnder(unsigned options) const;
    // Whether this text, prepared with options that differ from walked's at most in the case options (a
    // lookup's pass that lowers the whole text after one that lowered the first letter alone), compares
    // every other text as walked does, except those that MayLowerToFinal names: both simple, of the same
    // text, language and folding, with the same final text and walk prefixes. Only the equality of a whole
    // lowered text with the other text lowered sets the two apart then.
    bool ComparesAlikeBeyondLowering(const TPreparedCompare& walked) const;
    // Whether Compare (other, otherTraits) may be 0 where that of a text ComparesAlikeBeyondLowering names
    // is not: the other text has a capital or a character outside ASCII and, as folded, lowers to the
    // final text, or a rewriting step changes it (the full comparison reads every option).
    bool MayLowerToFinal(QStringView other, unsigned otherTraits) const;
    // The member of CollationTextTraits for a character from U+0080 on.
    static constexpr unsigned NonAsciiTrait = 0x1;
    // The member for a capital A-Z.
    static constexpr unsigned UpperAsciiTrait = 0x2;
    // The members for a character some rewriting step replaces or removes (a quote, a soft hyphen, ...),
    // and for a ß.
    static constexpr unsigned RewrittenTrait = 0x4;
    static constexpr unsigned SharpSTrait = 0x8;
    // Whether Compare walks every other text with these traits as CollationRewrittenWalkPrefix reads it:
    // then ComparePrefix may be given that prefix (and its next one) in place of the text's own.
    bool TakesRewrittenPrefix(unsigned otherTraits) const {
        return m_simple && !m_folds && m_prefix != 0 && (m_options & coNoSoftHyphens) &&
               (!(otherTraits & SharpSTrait) || !m_finalHasSharpS);
    }

private:
    void prepare(const TPreparedCompare* sameText);
    // The prefixes of sameText, when they are those of this text as it is walked (the same way of
    // reading them off the final text, and final texts of the same walk classes); false otherwise.
    bool takePrefixes(const TPreparedCompare* sameText);
    // Whether the text's first WalkPrefixLetters + 1 code units are ASCII letters of the language: its
    // walk prefix is read from them alone, which folding leaves as they are.
    bool startsWithAsciiLetters(QStringView text) const;
    // The comparison with other (no character a rewriting step changes); passed is the other text as
    // the caller gave it (for the final tie-break), other itself or its rewriting.
    int compareRewritten(QStringView other, unsigned otherTraits, QStringView passed) const;
    bool rewriteOther(QStringView text, QStringView& rewritten, unsigned& traits) const;
    QString foldText(const QString& text) const;
    QStringView foldOther(QStringView text) const;
    void foldInPlace(QString& text) const;

    QString m_text;
    int m_language = 0;
    unsigned m_options = 0;
    unsigned m_traits = 0;
    bool m_simple = false;  // the rewriting of the other text does not depend on this one
    bool m_folds = false;   // the options fold (accents, ß, umlauts) both texts
    bool m_foldsUmlauts = false; // ... by the German folding with umlauts
    bool m_lowered = false; // the lowering step lowered the whole text
    bool m_caseless = false; // the folded text is Latin-1 without a capital: no case option changes it
    bool m_finalHasSharpS = false;
    bool m_foldedIsText = false; // the folded text is m_text (nothing folded): m_folded is not set
    bool m_finalIsFolded = false; // the final text is the folded one (nothing lowered): m_final is not set
    QString m_folded; // the text after folding, where it is not m_text
    QString m_final;  // ... and after the case options, where it is not the folded text
    const QString& folded() const { return m_foldedIsText ? m_text : m_folded; }
    const QString& finalText() const { return m_finalIsFolded ? folded() : m_final; }
    quint64 m_prefix = 0; // CollationWalkPrefix of m_final (0 when the comparison is not a plain walk)
    quint64 m_prefixNext = 0; // CollationWalkPrefixNext of m_final (0 with m_prefix)
    // How m_prefix was read off m_final: the text as it is, the text after a fold row (the walk reads
    // on past the first letters for characters the rewriting changes), the text with each ß written
    // out; or otherwise (none, or taken from another preparation of an ASCII text).
    enum : std::uint8_t { PrefixOther, PrefixOfText, PrefixOfFoldedText, PrefixOfSharpSWritten };
    std::uint8_t m_prefixWay = PrefixOther;
};

// CompareForLanguage with LanguageIndexToNumber(languageIndex).
int CompareForLanguageIdx(const QString& s1, const QString& s2, int languageIndex, unsigned options);

// Builds the relaxed options 0x0001-0x0020 of the lookup passes from six flags.
unsigned MakeCompareFlags(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6);

// Replaces the Hungarian two- and three-letter letters by their first letter and a mark letter that the
// Hungarian alphabet ranks after Z ("cs" -> "cź", "dzs" -> "dż", ...).
void MarkHungarianDigraphs(QString& text);
// Writes Hungarian doubled digraphs out in full ("ccs" -> "cscs", "tty" -> "tyty").
void ExpandHungarianGeminates(QString& text);

} // namespace wf
