// Token normalisation of TBaseExprWord: the text a word gets from the splitter (or a rule) is freed of
// its quotes, recognised as a number, address, initial, Roman numeral or product code, split at a final
// dot, hyphens, slashes and apostrophes, or else looked up in the dictionaries.

#include "engine/words/base_expr_word.h"

#include "dictionary/grammar/word_types.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/token_chars.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"

#include <string>
#include <utility>

namespace wf {

namespace {

using namespace Qt::StringLiterals;

// The last stage of RecognizeNumber turns away a text with any character outside this set. It
// holds no letters, so number forms with letters must be handled before that stage.
const QString NumberChars =
    u"0123456789-,.:/%\u00A7\u0096\u00AD\u2012\u2013\u00A4\u0141$\u20AC\u00A2\u00A3\u00A5"_s;

// The currency signs an amount may open with (U+00A4, U+0141, $, U+20AC, U+00A2, U+00A3, U+00A5), asked of
// the first character of every token.
bool isCurrencySignChar(QChar ch) {
    switch (ch.unicode()) {
    case u'\u00A4':
    case u'\u0141':
    case u'$':
    case u'\u20AC':
    case u'\u00A2':
    case u'\u00A3':
    case u'\u00A5':
        return true;
    default:
        return false;
    }
}

// For these languages the soft hyphens stay in the text, and neither quotes nor apostrophes are
// cut off.
bool isCjkOrArabic(int language) {
    return language == LanguageChinese || language == LanguageJapanese || language == LanguageArabic;
}

// Accepts ASCII digits alone, while QChar::isDigit also takes the digits of other scripts. Empty
// text answers false, so an ending with nothing left in front of it does not count as a number.
bool allDigits(QStringView text) {
    if (text.isEmpty()) return false;
    for (QChar ch : text)
        if (ch < u'0' || ch > u'9') return false;
    return true;
}

// Whether "strasse" occurs in the text ignoring case. Only "r" and "R" fold to "r", so the text is compared
// only around each of them rather than searched at every position.
bool containsStrasse(const QString& text) {
    const QStringView view(text);
    // p is the place of the "r", the third letter of "strasse", so the seven letters compared
    // start at p - 2 and end before p + 5. In "Strasse" p = 2 is the one position that fits.
    for (qsizetype p = 2; p + 5 <= view.size(); ++p) {
        const char16_t ch = view[p].unicode();
        if ((ch == u'r' || ch == u'R') && view.sliced(p - 2, 7).compare(u"strasse", Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Takes off every hyphen at the end, so "20-" gives "20"; a text of hyphens alone gives an empty
// string, which the callers' number tests reject.
QString withoutTrailingHyphens(QString stem) {
    while (!stem.isEmpty() && HyphenSet.contains(stem.back()))
        stem.chop(1);
    return stem;
}

} // namespace

// Starts the word afresh with a new text: what was known of the old reading is dropped, then
// Normalize finds the new one. Normalize may call this method again with a text one character
// shorter, after cutting a final dot or a leading apostrophe. An empty or unchanged text leaves
// the word as it is, readings included.
void TBaseExprWord::SetText(const QString& text) {
    if (text.isEmpty() || text == Text) return;
    // text may refer to this word's own SourceToken, which Normalize changes, so after this copy
    // the parameter must not be read again.
    Text = text;
    // Soft hyphens are dropped (rare: the short text is looked through before the library's removal).
    if (!isCjkOrArabic(SourceLanguage) && textmatch::hasChar(Text, QChar(0x00AD))) Text.remove(QChar(0x00AD));
    NumberValueKnown = false;
    Meanings.Clear();
    ExcludeFeature(FeatNoReading);
    ExcludeFeature(FeatNoMeanings);
    ReadingChosen = 0;
    Normalize();
    if (BaseForm.isEmpty()) BaseForm = Text;
}

// Looks the text up in stages, going on to the German ß spellings where they may apply. Meanings
// has to be cleared between two spellings, as the answer at the end counts any reading left in the
// list as a find. Text itself may come out changed to a ß spelling. German articles are turned
// away here without a dictionary search.
bool TBaseExprWord::LookUpText() {
    if (Text.isEmpty()) return false;
    if (SourceLanguage == LanguageGerman &&
        IsWordInTagList(Text, u"<der><die><das><dem><den><ein><einer>"_tags, true, false))
        return false;
    // The spelling tests below work from this copy, since Text may be replaced on the way.
    const QString original = Text;
    bool found = LookUp(Text, false, false);
    if (!found && Meanings.GetCount() == 0) found = LookUp(Text, true, false);
    // A German word in capitals writes ß as SS ("STRASSE", "GROSS"). Unless the SS spelling is a base form of
    // its own ("MASSE"), the ß spelling is tried and kept when its base form is spelt with ß, so that
    // "STRASSE" is the street, not a plural of "Strass".
    // The Swiss spelling writes ß as ss in any case: "Strasse", "Bahnhofstrasse" are streets too.
    const bool swissStreet = SourceLanguage == LanguageGerman && containsStrasse(original) &&
                             original != original.toUpper();
    if (swissStreet) {
        QString sharp = original;
        sharp.replace(u"strasse"_s, u"stra\u00DFe"_s, Qt::CaseInsensitive);
        // The replacement ignores case but puts in small letters, so "Strasse" turns into "straße"
        // and needs its capital back. In "Bahnhofstrasse" the first letter is not part of the
        // match and stays as it is.
        if (sharp.front().isLower() && original.front().isUpper()) sharp[0] = sharp.front().toUpper();
        // The readings of the ss spelling are given up for good: both branches below go on with
        // the ß spelling.
        Meanings.Clear();
        if (LookUp(sharp, false, false) || Meanings.GetCount() > 0) {
            found = true;
        } else {
            // A compound the dictionaries do not hold: the ß spelling goes on to the compound split.
            Meanings.Clear();
            Text = sharp;
            found = LookUp(Text, false, false);
            if (!found && Meanings.GetCount() == 0) found = LookUp(Text, true, false);
        }
    }
    // This branch needs a text wholly in capitals and the one above needs one that is not, so a
    // word passes through one of them at most.
    if (SourceLanguage == LanguageGerman && original.size() > 2 && ContainsText(original, u"SS") &&
        original == original.toUpper()) {
        // The base form of the first reading, or its headword when the base form is empty. Without
        // readings it is an empty string, which differs from the original, so the ß spelling is
        // also tried for a word not found so far.
        auto baseOfFirst = [this] {
            if (Meanings.GetCount() == 0) return QString();
            const TMeaning& first = Meanings.GetItem(0);
            return first.BaseForm.isEmpty() ? first.Entry.Headword : first.BaseForm;
        };
        if (baseOfFirst().compare(original, Qt::CaseInsensitive) != 0) {
            // The first letter stays a capital and the rest becomes small before the replacement:
            // "STRASSE" turns into "Strasse" and then "Straße", "GROSS" into "Groß".
            QString sharp = original.left(1) + original.mid(1).toLower();
            sharp.replace(u"ss"_s, u"\u00DF"_s);
            Meanings.Clear();
            if (LookUp(sharp, false, false) && baseOfFirst().contains(u'\u00DF')) {
                found = true;
            } else {
                // The readings of the original spelling were cleared for the ß attempt, so that
                // spelling has to be looked up again from the start.
                Meanings.Clear();
                Text = original;
                SurfaceText.clear();
                found = LookUp(Text, false, false);
                if (!found && Meanings.GetCount() == 0) found = LookUp(Text, true, false);
            }
        }
    }
    // Reading 0 gives the word its base form, class and category.
    if (Meanings.GetCount() > 0) ApplyFirstMeaning();
    // Readings in the list count as a find even when LookUp itself answered false.
    return found || Meanings.GetCount() > 0;
}

// Runs the recognisers in order of priority and stops at the first that takes the token. A token
// already marked as an address is tried as one before the numbers, so that leading digits do not
// make it a number. The splits at dots, hyphens, slashes and apostrophes come after the
// dictionaries, so an entry that contains such a sign stays one word.
void TBaseExprWord::Normalize() {
    // Outside a list there is no record: the signs cut off are then dropped, while the positions
    // still move.
    const int index = WordList ? GetIndex() : -1;
    TBeforeAfter* record = index >= 0 ? &WordList->GetBeforeAfter(index) : nullptr;
    // 1. Quotes and ellipses around the token go to the texts before and after it.
    if (!isCjkOrArabic(SourceLanguage)) {
        // Each sign taken off moves StartPos or EndPos by one and shortens SourceToken too, so
        // that position, source token and text keep describing the same characters.
        while (!Text.isEmpty() && IsPeeledQuote(std::as_const(Text).front())) {
            if (record) record->Before += std::as_const(Text).front();
            Text.remove(0, 1);
            if (!SourceToken.isEmpty()) SourceToken.remove(0, 1);
            ++StartPos;
        }
        while (!Text.isEmpty() && IsPeeledQuote(std::as_const(Text).back())) {
            // The signs come off from the outside inwards, so each goes in front of those already
            // there: the end "… of a token whose last character is the ellipsis gives After first
            // … and then "….
            if (record) record->After.prepend(std::as_const(Text).back());
            Text.chop(1);
            if (!SourceToken.isEmpty()) SourceToken.chop(1);
            --EndPos;
        }
        // A token made of quotes alone ends here, with its signs in the record and no text left to
        // recognise.
        if (Text.isEmpty()) return;
    }
    // LookUpText may put a ß spelling into Text, so the apostrophe steps cut from this copy, whose
    // length still matches StartPos and EndPos.
    const QString copy = Text;
    // 3. Numbers, addresses and initials need no dictionary.
    if ((HasFeature(FeatAddressToken) && RecognizeAddress()) || RecognizeNumber() || RecognizeAddress() ||
        RecognizeInitial())
        return;
    // 4. The dictionaries.
    if (LookUpText()) {
        if (!isCjkOrArabic(SourceLanguage) && Text.endsWith(u'\'') && record && record->GetAfter().isEmpty())
            record->SetAfter(u" "_s);
        return;
    }
    // Comes after the dictionaries, so a word in capitals that happens to consist of numeral
    // letters, such as "MIX", keeps its dictionary readings when it has any.
    if (RecognizeRomanNumeral(true)) return;
    // 6. A final dot that is not part of a known word is punctuation. It goes to this word's own
    // after-text (the word need not be the last of the list).
    if (Text != u"."_s && Text != u".."_s && Text.endsWith(u'.')) {
        // The dot must be stored before SetText runs. When Haus". gets here, After becomes the
        // dot, and the nested normalisation then puts the quote in front of it, which keeps the
        // order of the source.
        if (record) record->After.prepend(u'.');
        --EndPos;
        SourceToken = Text.chopped(1);
        SetText(SourceToken);
        return;
    }
    // Tried before the split at hyphens, so that a code such as "A-4" stays one word.
    if (RecognizeCode()) return;
    // The plain hyphen alone leads to this split; the other signs of HyphenSet do not.
    if (Text != u"-"_s && Text.contains(u'-')) {
        SplitAtHyphen();
        return;
    }
    if (Text != u"/"_s && Text.contains(u'/')) {
        SplitAtSlash();
        return;
    }
    // Counted from 1, with 0 for none. In "l'eau" it is 2, so left(2) gives "l'" with its
    // apostrophe and mid(2) gives "eau".
    const int apostrophe = int(copy.indexOf(u'\'')) + 1;
    if (isCjkOrArabic(SourceLanguage) || apostrophe == 0 || copy.size() == 1) {
        Reset(copy);
        return;
    }
    // 11. An apostrophe at the start, at the end or inside the token.
    if (apostrophe == 1) {
        ++StartPos;
        SourceToken = copy.mid(1);
        SetText(SourceToken);
        if (record) record->Before += u'\'';
    } else if (apostrophe == copy.size()) {
        --EndPos;
        SourceToken = copy.chopped(1);
        // Text is set directly and looked up, not passed through SetText, so the shortened word
        // gets a dictionary search without the number, address and split steps.
        Text = SourceToken;
        if (record) record->After.prepend(u'\'');
        if (!LookUpText()) Reset(Text);
    } else {
        const QString rest = copy.mid(apostrophe);
        QString after;
        if (record) {
            // The after-text belongs behind the last piece, so it is taken from this word and
            // handed to the word added for the rest.
            after = record->After;
            record->After.clear();
        }
        const int oldEnd = EndPos;
        const int oldStart = StartPos;
        // With "l'eau" starting at 10, this word now ends at 12, and the added word runs from 12
        // to the old end.
        EndPos = StartPos + apostrophe;
        SourceToken = copy.left(apostrophe);
        const int anchor = WordList && index >= 0 ? setTextKeepingParts(SourceToken) : -1;
        if (anchor >= 0)
            WordList->AddWordAfter(anchor, rest, u" "_s, after, rest, SentenceStart != 0,
                                   oldStart + apostrophe, oldEnd, {});
    }
}

// Tries the number forms with letters of each source language first, then a number with a unit,
// then texts of number characters alone. The forms exclude each other through done, and all but
// the unit split share the ending that sets the number value and the common features. A false
// answer leaves the token to the later steps of Normalize.
bool TBaseExprWord::RecognizeNumber() {
    const QString& t = Text;
    if (t.isEmpty()) return false;
    // The text must open with a digit, or with one currency or section sign directly followed by a
    // digit. "-5" and ".5" therefore do not qualify.
    const bool qualifies =
        t.at(0).isDigit() ||
        (t.size() > 1 && (isCurrencySignChar(t.at(0)) || t.at(0) == u'\u00A7') && t.at(1).isDigit());
    if (!qualifies) return false;
    const TWordClass noun = WordClassFromCode(DefaultWordType(0, SourceLanguage, false));
    const TWordClass numeral = WordClassFromCode(DefaultWordType(9, SourceLanguage, false));
    bool done = false;
    if (SourceLanguage == LanguageFrench && t.size() >= 2 &&
        (IsWordInTagList(t, u"<1er><1\u00E8re><1re>"_tags, false, false) || t.endsWith(u"\u00E8me"_s) ||
         t.endsWith(u'e'))) {
        if (IsWordInTagList(t, u"<1er><1\u00E8re><1re>"_tags, false, false)) {
            FixedRendering = u"1."_s;
        } else {
            // "3ème" loses three characters and "2e" one, which gives "3." and "2.". Anything but
            // digits in front of the ending ends the recognition at once, without trying the later
            // forms.
            const QString digits = t.endsWith(u"\u00E8me"_s) ? t.chopped(3) : t.chopped(1);
            if (!allDigits(digits)) return false;
            FixedRendering = digits + u'.';
        }
        SetWordClass(ClassFrenchOrdinal);
        AddFeature(FeatOrdinal);
        done = true;
    } else if (SourceLanguage == LanguageEnglish && t.size() >= 3 &&
               (t.endsWith(u"st"_s) || t.endsWith(u"nd"_s) || t.endsWith(u"rd"_s) || t.endsWith(u"th"_s))) {
        // "21st" gives "21."; a text with such an ending but no plain number before it is not
        // tried any further.
        if (!allDigits(QStringView(t).chopped(2))) return false;
        FixedRendering = t.chopped(2) + u'.';
        SetWordClass(numeral);
        AddFeature(FeatOrdinal);
        done = true;
    }
    if (!done && SourceLanguage == LanguageGerman) {
        static const QStringList endings = {u"fach"_s,    u"fache"_s,   u"fachen"_s,  u"facher"_s,
                                            u"faches"_s,  u"fachem"_s,  u"malige"_s,  u"maligen"_s,
                                            u"maliger"_s, u"maliges"_s, u"maligem"_s, u"mal"_s};
        // No ending in the list is the end of another, so their order does not matter. For
        // "3-fach" the hyphen is taken off as well and the stem is "3", rendered as "3 times" in
        // English.
        for (const QString& ending : endings) {
            if (!t.endsWith(ending)) continue;
            const QString before = t.chopped(ending.size());
            const QString stem = withoutTrailingHyphens(before);
            if (!allDigits(stem)) continue;
            if (ending.startsWith(u"fach"_s)) {
                if (TargetLanguage == LanguagePolish) FixedRendering = stem + u"-krotny *5"_s;
                if (TargetLanguage == LanguageEnglish) FixedRendering = stem + u" times"_s;
            } else if (ending.startsWith(u"malig"_s)) {
                if (TargetLanguage == LanguagePolish) FixedRendering = stem + u"-razowy *5"_s;
                if (TargetLanguage == LanguageEnglish) FixedRendering = stem + u" times"_s;
            } else {
                if (TargetLanguage == LanguagePolish) FixedRendering = stem + u"-razy"_s;
                if (TargetLanguage == LanguageEnglish) FixedRendering = stem + u" times"_s;
            }
            // The bare "fach" keeps this class; the inflected forms get the class of their last
            // letters, so "3facher" becomes ClassDeAdjectiveEr.
            TWordClass wordClass = ClassDeAdjective;
            if (ending.compare(u"mal"_s, Qt::CaseInsensitive) == 0)
                wordClass = ClassDeAdverb;
            else if (ending.endsWith(u"en"_s))
                wordClass = ClassDeAdjectiveEn;
            else if (ending.endsWith(u"er"_s))
                wordClass = ClassDeAdjectiveEr;
            else if (ending.endsWith(u"es"_s))
                wordClass = ClassDeAdjectiveEs;
            else if (ending.endsWith(u"em"_s))
                wordClass = ClassDeAdjectiveEm;
            else if (ending.endsWith(u'e'))
                wordClass = ClassDeAdjectiveE;
            SetWordClass(wordClass);
            done = true;
            break;
        }
        if (!done) {
            static const QStringList ordinals = {u"te"_s, u"ten"_s, u"ter"_s, u"tes"_s, u"tem"_s};
            // Matched to ordinals by position, so both lists must keep the same order and length.
            static constexpr TDeClass ordinalClasses[] = {ClassDeAdjectiveE, ClassDeAdjectiveEn,
                                                          ClassDeAdjectiveEr, ClassDeAdjectiveEs,
                                                          ClassDeAdjectiveEm};
            for (int k = 0; k < ordinals.size() && !done; ++k) {
                if (!t.endsWith(ordinals[k])) continue;
                const QString stem = withoutTrailingHyphens(t.chopped(ordinals[k].size()));
                // The stem must be one of the round tens: "20-te" gives "20" and in English
                // "20th", while "21te" is passed over.
                if (!IsWordInTagList(stem, u"<10><20><30><40><50><60><70><80><90>"_tags, false, false)) continue;
                if (TargetLanguage == LanguagePolish) FixedRendering = stem + u"-ty *5"_s;
                if (TargetLanguage == LanguageEnglish) FixedRendering = stem + u"th"_s;
                SetWordClass(ordinalClasses[k]);
                done = true;
            }
        }
        if (!done) {
            // The forms with a hyphen are listed apart because the test below reads the two
            // characters directly before the ending: with "er" alone, "80-er" would leave "0-".
            static const QStringList decades = {u"-er-"_s, u"er-"_s, u"-er"_s, u"er"_s};
            for (const QString& ending : decades) {
                if (!t.endsWith(ending)) continue;
                const QString before = t.chopped(ending.size());
                // The last two digits decide, so "1980er" qualifies through "80" and becomes
                // "1980s" in English.
                if (before.size() < 2 ||
                    !IsWordInTagList(before.right(2), u"<10><20><30><40><50><60><70><80><90>"_tags, false,
                                     false))
                    continue;
                const QString stem = withoutTrailingHyphens(before);
                if (TargetLanguage == LanguagePolish)
                    FixedRendering = stem + u"-te *548"_s;
                else if (TargetLanguage == LanguageEnglish)
                    FixedRendering = stem + u's';
                else
                    FixedRendering = stem;
                SetWordClass(ClassDeIndeclinableAdjective);
                done = true;
                break;
            }
        }
    }
    // Six characters are the ending and the two digits required before it: "18enne" has the stem
    // "18" and becomes "18-years-old" in English.
    if (!done && SourceLanguage == LanguageItalian && t.endsWith(u"enne"_s) && t.size() >= 6 &&
        allDigits(QStringView(t).chopped(4).right(2))) {
        const QString stem = t.chopped(4);
        if (TargetLanguage == LanguagePolish)
            FixedRendering = stem + u"-letni *5"_s;
        else if (TargetLanguage == LanguageEnglish)
            FixedRendering = stem + u"-years-old"_s;
        else if (TargetLanguage == LanguageGerman)
            FixedRendering = stem + u" j\u00E4hrig *7"_s;
        else if (TargetLanguage == LanguageFrench)
            FixedRendering = u"de "_s + stem + u" ans"_s;
        else
            FixedRendering = stem;
        SetWordClass(ClassItalianAgeAdjective);
        done = true;
    }
    if (!done && SourceLanguage == LanguageFrench && IsTimeText(t)) {
        // A time written "14h30" becomes "14:30".
        FixedRendering = QString(t).replace(u'h', u':');
        SetWordClass(noun);
        AddFeature(FeatClockTime);
        AddFeature(FeatKeptInPlace);
        done = true;
    }
    if (!done) {
        static const QStringList units = {u"am"_s, u"pm"_s, u"km"_s, u"m"_s,  u"kg"_s,
                                          u"g"_s,  u"ft"_s, u"lb"_s, u"bhp"_s};
        // The order of the units does not matter: "5km" also ends in "m", but "5k" is not all
        // digits, so the split happens at "km" alone.
        for (const QString& unit : units) {
            if (!t.endsWith(unit) || !allDigits(QStringView(t).chopped(unit.size()))) continue;
            // The unit becomes a word of its own after the number.
            const QString number = t.chopped(unit.size());
            const int index = WordList ? GetIndex() : -1;
            // Without a list there is nowhere to put the unit, so the text is not taken as a
            // number.
            if (index < 0) return false;
            TBeforeAfter& record = WordList->GetBeforeAfter(index);
            // The old after-text moves to the unit, now the last piece, and the number gets a
            // blank instead. For "5km" at 10 the number ends at 11, where the unit starts.
            const QString after = record.After;
            record.After.clear();
            const int oldEnd = EndPos;
            EndPos = StartPos + int(number.size());
            record.SetAfter(u" "_s);
            const QString unitText = unit;
            SourceToken = number;
            // t refers to Text, so the number was copied out before the text is replaced here; t
            // must not be used from here on.
            const int anchor = setTextKeepingParts(number);
            WordList->AddWordAfter(anchor, unitText, QString(), after, unitText, false,
                                   StartPos + int(number.size()), oldEnd, {});
            return true;
        }
    }
    if (!done) {
        for (QChar ch : t)
            if (!NumberChars.contains(ch)) return false;
        FixedRendering = t;
        bool hasDash = false;
        for (QChar ch : t)
            if (HyphenSet.contains(ch)) hasDash = true;
        // The narrower readings come first: "1995" would also pass as a plain numeral, and a date
        // written with hyphens would otherwise end up in the branch for dashes.
        if (IsYearInRange(t, 1800, 2050)) {
            SetWordClass(noun);
            AddFeature(FeatDate);
            AddFeature(FeatYear);
            AddFeature(FeatKeptInPlace);
        } else if (IsCurrencyAmount(t)) {
            SetWordClass(noun);
            AddFeature(FeatNumberLike);
            AddFeature(FeatCurrencyAmount);
            AddFeature(FeatKeptInPlace);
        } else if (IsDateText(t)) {
            SetWordClass(noun);
            AddFeature(FeatDate);
            AddFeature(FeatKeptInPlace);
        } else if (IsTimeText(t)) {
            SetWordClass(noun);
            AddFeature(FeatClockTime);
            AddFeature(FeatKeptInPlace);
        } else if (hasDash) {
            // What is left with a dash, such as a range, becomes a noun without a date or time
            // feature.
            SetWordClass(noun);
            if (t.endsWith(u'-')) AddFeature(FeatNumberEndingHyphen);
        } else {
            SetWordClass(numeral);
            if (t.endsWith(u'.')) {
                AddFeature(FeatOrdinal);
                AddFeature(FeatNumberWithDot);
            }
            if (t.endsWith(u'%')) AddFeature(FeatPercentage);
        }
    }
    AddFeature(FeatNumberLike);
    NumberValueKnown = false;
    SetNumberValue(ParseNumberText(Text, SourceLanguage, -1));
    // Asked of every form that gets this far, not just of the plain numerals above.
    if (Text.endsWith(u'.')) {
        AddFeature(FeatOrdinal);
        AddFeature(FeatNumberWithDot);
    } else if (allDigits(Text)) {
        AddFeature(FeatNumberWord);
    }
    TranslationsBuilt = 1;
    return true;
}

// allowSuffix does two things: in French it lets "ème" be cut off, and in every language it shuts
// out numerals in small letters. Normalize passes true, so "iv" is not taken there.
bool TBaseExprWord::RecognizeRomanNumeral(bool allowSuffix) {
    // Outside French (whose endings are cut first) a numeral is its letters alone: a word with any other
    // character (most words) is turned away before the copy and the case tests.
    if (SourceLanguage != LanguageFrench && (Text.isEmpty() || !IsRomanNumeral(Text))) return false;
    QString d = Text;
    if (SourceLanguage == LanguageFrench) {
        // The French ordinal endings are cut before the letters are tested: "Ier" gives "I",
        // "XIXème" gives "XIX" and "XXe" gives "XX".
        if (d == u"Ier"_s)
            d = u"I"_s;
        else if (allowSuffix && d.size() > 3 && d.endsWith(u"\u00E8me"_s))
            d.chop(3);
        else if (d.size() > 1 && d.endsWith(u'e'))
            d.chop(1);
    }
    // This common English word consists of numeral letters and would pass every test below.
    if (SourceLanguage == LanguageEnglish && d == u"DID"_s) return false;
    const bool qualifies = d == u"X"_s || (SourceLanguage == LanguageFrench && d == u"I"_s) ||
                           GetCasePattern(d) == CaseAllCapitals ||
                           (!allowSuffix && GetCasePattern(d) == CaseAllSmall);
    if (!qualifies || d.isEmpty()) return false;
    // French skipped the test at the top, so its letters are checked here. The check covers the
    // letters themselves, not their order.
    for (QChar ch : d)
        if (!u"mdclxviMDCLXVI"_s.contains(ch)) return false;
    AddFeature(FeatNumberLike);
    AddFeature(FeatOrdinal);
    AddFeature(FeatRomanNumeral);
    SetWordClass(SourceLanguage == LanguageFrench
                     ? ClassFrenchRomanNumeral
                     : WordClassFromCode(DefaultWordType(9, SourceLanguage, false)));
    FixedRendering = d;
    TranslationsBuilt = 1;
    return true;
}

bool IsAddressText(QStringView text) {
    // Every mark of an address has a dot or a colon: one pass finds the first "@" and "." and whether a
    // colon is there, so that a plain word needs no search for the marks.
    qsizetype at = -1;
    qsizetype dot = -1;
    bool colon = false;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const char16_t ch = text[k].unicode();
        if (ch == u'@') {
            if (at < 0) at = k;
        } else if (ch == u'.') {
            if (dot < 0) dot = k;
        } else if (ch == u':') {
            colon = true;
        }
    }
    if (at > 0 && dot > 0) return true;
    // Each mark holds its colon or dot at a known place: the marks are asked only where the text has one.
    const auto markAt = [text](qsizetype pos, QStringView mark) {
        // Sizes are signed, so for a text shorter than the mark the right-hand side is negative
        // and any position is refused before memory is read.
        if (pos < 0 || pos > text.size() - mark.size()) return false;
        return std::char_traits<char16_t>::compare(text.utf16() + pos, mark.utf16(), size_t(mark.size())) ==
               0;
    };
    if (colon) {
        for (qsizetype k = 0; k < text.size(); ++k) {
            if (text[k] != u':') continue;
            // Each mark ends in its colon, so it starts at k + 1 less its length: in "http:" the
            // colon is at 4 and the start is 4 + 1 - 5 = 0.
            for (QStringView mark : {u"http:", u"https:", u"ftp:", u"mailto:"})
                if (markAt(k + 1 - mark.size(), mark)) return true;
        }
    }
    // Starts at the first dot found above; without a dot the value is -1 and the loop does not
    // run.
    for (qsizetype k = dot; k >= 0 && k < text.size(); ++k) {
        if (text[k] != u'.') continue;
        // The dot is the fourth character of this mark, hence k - 3; the marks below begin with
        // theirs. More text may follow a mark, so ".html" is caught by ".htm".
        if (markAt(k - 3, u"www.")) return true;
        for (QStringView mark : {u".com", u".pl", u".htm", u".exe", u".zip", u".pas", u".pdf", u".rar"})
            if (markAt(k, mark)) return true;
    }
    return false;
}

// Marks the word to be kept untranslated and gives it a name-like or default class by source
// language. The feature set here makes Normalize try the address before the numbers if the word is
// normalised again.
bool TBaseExprWord::RecognizeAddress() {
    // The splitter marks every token that is not language (paths, options, identifiers...) as an address.
    const bool address = HasFeature(FeatAddressToken) || IsAddressText(Text);
    if (!address) return false;
    AddFeature(FeatKeptUntranslated);
    AddFeature(FeatAddressToken);
    SentenceStart = 0;
    if (SourceLanguage == LanguagePolish)
        SetWordClass(ClassPolishAddress);
    else if (SourceLanguage == LanguageGerman || SourceLanguage == LanguageFrench)
        SetWordClass(ClassDeGuessedName);
    else
        SetWordClass(WordClassFromCode(DefaultWordType(0, SourceLanguage, false)));
    return true;
}

// Accepts capitals followed by a part with digits, and keeps the text itself as the rendering. A
// word of capitals alone is turned away, as nothing follows its letters.
bool TBaseExprWord::RecognizeCode() {
    const QString& t = Text;
    if (t.isEmpty() || !IsUpperLetter(t.at(0))) return false;
    int k = 0;
    while (k < t.size() && IsUpperLetter(t.at(k)))
        ++k;
    if (k >= t.size()) return false;
    const QChar next = t.at(k);
    // After a hyphen or dot nothing but digits may follow: "A-4" is a code, "A-4B" is not.
    if ((HyphenSet.contains(next) || next == u'.') && k + 1 < t.size() && t.at(k + 1).isDigit()) {
        if (!allDigits(QStringView(t).mid(k + 1))) return false;
    } else {
        // Without a joining sign, digits and capitals may mix, as in "AB12C".
        if (k + 1 >= t.size() || !t.at(k + 1).isDigit()) return false;
        for (int j = k + 1; j < t.size(); ++j)
            if (!t.at(j).isDigit() && !IsUpperLetter(t.at(j))) return false;
    }
    SetWordClass(WordClassFromCode(DefaultWordType(0, SourceLanguage, false)));
    FixedRendering = t;
    AddFeature(FeatProductCode);
    return true;
}

// Takes one capital with a dot, such as "J.", before the dictionaries and the final-dot step see
// it, so the dot stays part of the word.
bool TBaseExprWord::RecognizeInitial() {
    if (Text.size() != 2 || !IsUpperLetter(Text.at(0)) || Text.at(1) != u'.') return false;
    FixedRendering = Text;
    AddFeature(FeatInitial);
    SetWordClass(WordClassFromCode(DefaultWordType(0, SourceLanguage, false)));
    const int index = WordList ? GetIndex() : -1;
    // An initial after a first name, or after any word that starts with a capital, counts as part
    // of the name. In "J. R." at the start of a list the first gets FeatInitial alone, and the
    // second also becomes a first name because "J." opens with a capital.
    if (index > 0) {
        TBaseExprWord* previous = WordList->WordAt(index - 1);
        if (previous && (previous->HasFeature(FeatFirstName) ||
                         (!previous->Text.isEmpty() && IsUpperLetter(previous->Text.at(0))))) {
            AddFeature(FeatFirstName);
            AddFeature(FeatInitialAfterName);
        }
    }
    return true;
}

} // namespace wf
