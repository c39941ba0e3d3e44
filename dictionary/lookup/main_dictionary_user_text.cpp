// The check of the text a user types into a dictionary edit: it must read back from the line as typed.
#include "dictionary/lookup/main_dictionary.h"

#include "dictionary/stores/dictionary_entries.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/text/text_primitives.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Codes below 0x20 count, so a tab is refused too, as are delete, next line and the Unicode line
// and paragraph separators. The other codes from 0x80 to 0x9F pass.
bool isControl(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || u == 0x7F || u == 0x85 || u == 0x2028 || u == 0x2029;
}

bool hasControl(const QString& text) {
    for (const QChar c : text)
        if (isControl(c)) return true;
    return false;
}

bool hasCharOf(const QString& text, QStringView set) {
    for (const QChar c : text)
        if (set.contains(c)) return true;
    return false;
}

// Every opening character of the set has its closing bracket somewhere after it.
bool bracketsClosed(const QString& text, const QString& openers) {
    // Only a closing bracket further on is asked for, not nesting or an equal count: in "((a)"
    // both openers find the same ")" and the text passes, while ")a(" fails because nothing
    // follows the opener.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!openers.contains(text[i])) continue;
        const QChar closing = ClosingBracket(text[i]);
        if (closing == text[i]) continue; // not a bracket
        if (text.indexOf(closing, i + 1) < 0) return false;
    }
    return true;
}

} // namespace

// Blanks at both ends dropped, runs of blanks made one: the parser reads words between blanks.
QString NormalizeTypedText(const QString& text) {
    QString result;
    result.reserve(text.size());
    bool blank = false;
    for (const QChar c : text) {
        if (c == u' ') {
            // A blank is only noted here and written before the next other character, so blanks at
            // the end are never written and those at the start are not even noted: "  a  b " gives
            // "a b". Tabs are kept as they are.
            blank = !result.isEmpty();
            continue;
        }
        if (blank) result += u' ';
        blank = false;
        result += c;
    }
    return result;
}

QString UserTextProblemText(TUserTextProblem problem) {
    switch (problem) {
    case TUserTextProblem::None: return QString();
    case TUserTextProblem::LineBreak:
        return u"The text holds a line break or another control character. Type it on one line."_s;
    case TUserTextProblem::KeySeparator:
        return u"The headword holds the character \"_\", which ends a headword in the dictionary. "
               u"Leave it out."_s;
    case TUserTextProblem::SubentrySeparator:
        return u"The text holds the character \"#\", which separates parts of speech in the dictionary. "
               u"Leave it out."_s;
    case TUserTextProblem::MeaningSeparator:
        return u"The text holds a character that separates meanings in the dictionary (such as \",\" or "
               u"\";\"). Add each meaning on its own."_s;
    case TUserTextProblem::PhraseSeparator:
        return u"The text holds the character \"×\", which starts a phrase in the dictionary. Leave it "
               u"out."_s;
    case TUserTextProblem::UnclosedBracket:
        return u"The text opens a bracket that it does not close. Close the bracket or leave it out."_s;
    case TUserTextProblem::LineMark:
        return u"The text holds a mark that the dictionary reads as something else (such as \"+\", \"$\", "
               u"\"*\" or \"@\" at the start of a word, \"//\" or \"‰\"). Leave it out."_s;
    }
    return QString();
}

// Goes from searches for single characters to writing and reading a whole trial entry, and returns
// the first problem met. The order therefore decides the message: a text with both a line break
// and "#" gives LineBreak.
TUserTextProblem TTransMainDictionary::CheckUserText(const QString& headword, const QString& translation,
                                                     const QString& subentryCode, const QString& meaningCode,
                                                     const QString& inflectionQualifier) const {
    const TLineSyntax& syntax = LineSyntax();
    const QString word = NormalizeTypedText(headword);
    const QString text = NormalizeTypedText(translation);
    const QString* all[] = {&headword, &translation, &subentryCode, &meaningCode, &inflectionQualifier};

    for (const QString* t : all)
        if (hasControl(*t)) return TUserTextProblem::LineBreak;
    if (word.contains(syntax.KeySeparator)) return TUserTextProblem::KeySeparator;
    // "#" is refused even where the dictionary's own subentry separator is another character.
    for (const QString* t : all)
        if (t->contains(u'#') || t->contains(syntax.SubentrySeparator))
            return TUserTextProblem::SubentrySeparator;
    for (const QString* t : all)
        if (t->contains(syntax.PhraseSeparator)) return TUserTextProblem::PhraseSeparator;
    if (hasCharOf(text, syntax.MeaningSeparators)) return TUserTextProblem::MeaningSeparator;
    // One string of opening characters serves both texts, and the headword adds its own.
    // Characters in it that are not brackets are passed over by bracketsClosed.
    const QString openers = syntax.ContextBrackets + syntax.GrammarOpenChars + syntax.SkipBrackets +
                            syntax.QualifierBrackets + u"<"_s;
    if (!bracketsClosed(text, openers) || !bracketsClosed(word, syntax.HeadwordBracketChars + openers))
        return TUserTextProblem::UnclosedBracket;
    // The codes are single words inside the user-info groups.
    for (const QString* code : {&subentryCode, &meaningCode, &inflectionQualifier})
        if (code->contains(u' ') || code->contains(u')') || code->contains(u':'))
            return TUserTextProblem::LineMark;

    // Only a user dictionary reads back the lines the writer gives (other kinds are read-only data whose
    // lines only an edit in a test build rewrites): the explicit checks above are all they get.
    if (Kind != 4) return TUserTextProblem::None;
    // A trial entry written and read back, twice: what comes back must be what was typed, and a second
    // writing must give the same line.
    TTransDictionaryEntry trial{quint8(Kind)};
    // An empty headword or translation becomes "x", so the trial entry has both and one of the two
    // texts can be checked without the other.
    trial.Headword = word.isEmpty() ? u"x"_s : word;
    TTransDictionarySubentry* subentry = trial.Subentries.Items(trial.Subentries.Add());
    subentry->Code = subentryCode;
    // The code is stored twice, as the subentry's Code and in its user info, and the comparison
    // below wants it back in both places.
    subentry->UserInfo.qual = subentryCode;
    TTransDictionaryMeaning* meaning = subentry->Meanings.Items(subentry->Meanings.Add());
    meaning->Qualifiers = FeatureSet().set(0);
    meaning->AddTranslationSlot();
    meaning->SetTranslation(0, text.isEmpty() ? u"x"_s : text);
    meaning->UserInfo.qual = meaningCode;
    meaning->UserInfo.inflqual = inflectionQualifier;
    const QString line = trial.AsLine(*this);

    TTransDictionaryEntry back{quint8(Kind)};
    back.ParseLine(line, false, *this);
    // Where the source side uses Latin internal spelling, the expected word is transliterated
    // before it is compared with back.Headword; the translation is treated the same way by the
    // target side's settings.
    QString expectedWord = trial.Headword;
    if (syntax.SourceInternalSpelling && HasLatinInternalSpelling(syntax.SourceLanguage))
        expectedWord = TranslitToScriptPart(expectedWord, syntax.SourceNumber, 3, QString(), QString());
    // Taken from the slot that was written, not from text, so whatever SetTranslation does to the
    // text does not count as a difference.
    QString expectedText = meaning->Translations.at(0);
    if (syntax.TargetInternalSpelling && HasLatinInternalSpelling(syntax.TargetLanguage))
        expectedText = TranslitToScriptPart(expectedText, syntax.TargetNumber, 3, QString(), QString());

    const TTransDictionarySubentry* readSubentry = back.Subentries.Items(0);
    // Stays null unless exactly one meaning came back, so a text that the parser splits into two
    // meanings fails in the comparison below.
    const TTransDictionaryMeaning* readMeaning =
        readSubentry && readSubentry->Meanings.Count() == 1 ? readSubentry->Meanings.Items(0) : nullptr;
    // The null check of readMeaning must stay ahead of the uses of readSubentry and readMeaning:
    // && stops there when either is missing. The tests on keyword, phrases, rections and marks
    // make sure that no part of the typed text was taken for one of these.
    const bool same = back.Headword == expectedWord && back.Subentries.Count() == 1 && readMeaning &&
                      back.Keyword.isEmpty() && back.Phrases.Count() == 0 && !back.NoPriorityA &&
                      readSubentry->Code == subentryCode && readSubentry->UserInfo.qual == subentryCode &&
                      readMeaning->FullTranslations() == expectedText && !readMeaning->Preferred &&
                      readMeaning->Qualifiers == FeatureSet().set(0) && readMeaning->Rections.Count() == 0 &&
                      !readMeaning->Excluded && !readMeaning->ProductHidden &&
                      readMeaning->UserInfo.qual == meaningCode &&
                      readMeaning->UserInfo.inflqual == inflectionQualifier;
    if (!same) return TUserTextProblem::LineMark;
    // This round starts from back, the entry as read, so both compared lines come from parsed
    // entries. It catches a text that survives one reading but shifts with the next writing.
    TTransDictionaryEntry again{quint8(Kind)};
    again.ParseLine(back.AsLine(*this), false, *this);
    if (again.AsLine(*this) != back.AsLine(*this)) return TUserTextProblem::LineMark;
    return TUserTextProblem::None;
}

// Both members are overwritten on each call: an accepted text sets None and an empty message, so
// the refusal of an earlier edit does not linger.
bool TTransMainDictionary::acceptUserText(const QString& headword, const QString& translation,
                                          const QString& subentryCode, const QString& meaningCode,
                                          const QString& inflectionQualifier) {
    LastEditProblem = CheckUserText(headword, translation, subentryCode, meaningCode, inflectionQualifier);
    LastEditError = UserTextProblemText(LastEditProblem);
    return LastEditProblem == TUserTextProblem::None;
}

} // namespace wf
