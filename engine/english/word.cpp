// The English word: its marks, its normaliser (quotes, "&", contractions, hyphenated words, names with
// apostrophes) and its meaning filter (special subentries, mixed word types, reading order).

#include "engine/english/classes.h"
#include "engine/english/reading_order.h"

#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/main_dictionary.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/english/word_lists.h"
#include "engine/splitting/text_subject.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/parsed_entries.h"
#include "engine/words/token_chars.h"
#include "engine/words/word_sentence.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"

#include <algorithm>
#include <string>

namespace wf {

using namespace Qt::StringLiterals;
using namespace english;

namespace {

// Whether a grammar code is the given one, read in place (the codes of a word's readings are asked
// about for every word: without calls into the library).
bool codeIs(const QString& code, QStringView wanted) {
    return code.size() == wanted.size() &&
           std::char_traits<char16_t>::compare(reinterpret_cast<const char16_t*>(code.constData()),
                                               wanted.utf16(), size_t(wanted.size())) == 0;
}

// The code of a contraction's entry: "V" or "E".
bool isContractionCode(const QString& code) {
    return codeIs(code, u"V") || codeIs(code, u"E");
}

// The pseudo-word of a contracted "'s" or "'d"; empty for any other text.
QString pseudoWordOf(const QString& text) {
    // Only "'s", "'S", "'d" and "'D" lower to these two (lowering never shortens a text): no lowered copy.
    if (text.size() != 2 || text.at(0) != u'\'') return QString();
    const QChar letter = text.at(1);
    if (letter == u's' || letter == u'S') return u"skrot1"_s;
    if (letter == u'd' || letter == u'D') return u"skrot2"_s;
    return QString();
}

// "O'" and a capital letter A-Z: an Irish name such as O'Neil.
bool isIrishName(const QString& text) {
    return text.size() > 2 && text.startsWith(u"O'"_s) && text.at(2) >= u'A' && text.at(2) <= u'Z';
}

const TTagList VerbCodes{u"<30><31><32><306><307><36><37><371><38><391><392><395><34><341><35><350><351><352>"
                         u"<353><356><3V>"};
const TTagList SubentryAuxiliaries{
    u"<be><am><is><are><was><were><been><being><have><has><had><having><do><does><did><doing><will><would>"
    u"<shall><should><can><can't><cannot><could><may><might><used to><dare><must><ought><need><canst>"
    u"<couldest><couldst><darest><darst><didst><doest><dost><doth><hadst><mayest><mayst><mightest><mightst>"
    u"<oughtest><oughtst><shalt><shouldest><shouldst><wast><wert><willt><wouldest><wouldst>"};

// The word's IsInList on an indexed list.
bool isInList(const TBaseExprWord& w, const TTagList& list, bool caseInsensitive) {
    if (w.SourceLanguage == LanguageRussian)
        return w.IsInList(list.View().toString(), caseInsensitive, false);
    return list.Contains(w.Text, caseInsensitive, false);
}

// An entry of specialist words only: every meaning names a subject field other than an English variety
// or a subject of everyday texts ("books" only as the mica of mineralogy; not "goods" of economy).
bool specialistOnly(const TTransDictionaryEntry& entry) {
    int meanings = 0;
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
        for (int m = 0; m < sub->Meanings.Count(); ++m) {
            FeatureSet fields = sub->Meanings.Items(m)->Qualifiers;
            fields.reset(0);
            for (int variety = 142; variety <= 145; ++variety)
                fields.reset(size_t(variety));
            bool specialist = false;
            for (int field = 1; field <= LastSubjectField && !specialist; ++field)
                specialist = fields.test(size_t(field)) && !IsEverydaySubjectField(field);
            if (!specialist) return false;
            ++meanings;
        }
    }
    return meanings > 0;
}

// The closed word classes of the English entries: pronouns, prepositions, conjunctions, interjections,
// particles, numerals, determiners, and the auxiliaries and modals.
const TTagList ClosedClassCodes{u"<50><51><52><53><54><55><56><8><88>"};

bool hasClosedClassSubentry(const TTransDictionaryEntry& entry) {
    for (int i = 0; i < entry.Subentries.Count(); ++i) {
        QString code = entry.Subentries.Items(i)->Code;
        if (code.startsWith(u'*')) code.remove(0, 1);
        if (InTags(code, ClosedClassCodes)) return true;
    }
    return false;
}

} // namespace

const TTransDictionaryEntry* TExprWordEn::exactEntry(TTransMainDictionary* dictionary,
                                                     const QString& key) const {
    if (!dictionary) return nullptr;
    // The run keeps the answer: the same words open sentence after sentence.
    TParsedEntries* run =
        WordList && WordList->Expression ? WordList->Expression->RunParsedEntries() : nullptr;
    int index = -1;
    if (!run || !run->FindExactIndex(dictionary, key, index)) {
        TDictFindOptions record = PrepareFindOptions(key, false, false);
        index = dictionary->Find(record) && record.Word == key ? record.Index : -1;
        if (run) run->KeepExactIndex(dictionary, key, index);
    }
    return index < 0 ? nullptr : ParsedEntry(dictionary, index);
}

bool TExprWordEn::LookUpSentenceCapitalInLowerCase() {
    if (!SentenceStart || !Subset || GetCasePattern(Text) != CaseCapitalized) return false;
    const QString written = Text;
    const QString lower = ToLowerText(written);
    if (lower == written) return false;
    // The lower-case form must be a closed-class entry: most capitalised openers of other words are
    // turned away by this one look-up.
    const TTransDictionaryEntry* plain = exactEntry(Subset->MainDictionary.get(), lower);
    if (!plain || IsNoPriorityEntry(*plain) || !HasUsableSubentry(*plain) || !hasClosedClassSubentry(*plain))
        return false;
    // The user's own entry for the capitalised form stands, and so does a capitalised closed-class
    // entry ("I").
    if (exactEntry(Subset->UserDictionary.get(), written)) return false;
    const TTransDictionaryEntry* capital = exactEntry(Subset->MainDictionary.get(), written);
    if (capital && hasClosedClassSubentry(*capital)) return false;
    Text = lower;
    if (!LookUpText()) {
        Text = written;
        return false;
    }
    // As a relaxed match of the capitalised form would have left it.
    SurfaceText = written;
    CapitalizedMark = 1;
    return true;
}

void TExprWordEn::Reset(const QString& text) {
    TBaseExprWord::Reset(text);
    GroupingClass = ClassNotSet;
}

void TExprWordEn::AddFeature(TFeature bit) {
    if (bit == FeatUsedAsPronoun) {
        ExcludeFeature(FeatUsedAsDeterminer);
        Category = CatPronoun;
    } else if (bit == FeatUsedAsDeterminer) {
        ExcludeFeature(FeatUsedAsPronoun);
        Category = CatDeterminer;
    } else if (bit == FeatMovedNameModifier) {
        // A name modifier moved behind its head stands before it no more; nor does a noun modifier moved
        // by a rule.
        ExcludeFeature(FeatNameModifier);
    } else if (bit == FeatMovedByRule) {
        ExcludeFeature(FeatNounModifier);
    }
    TBaseExprWord::AddFeature(bit);
}

void TExprWordEn::addWordAfterThis(int anchor, const QString& text, const QString& before,
                                   const QString& after, int startPos, int endPos) {
    if (!WordList || anchor < 0) return;
    WordList->AddWordAfter(anchor, text, before, after, text, false, startPos, endPos, {});
}

void TExprWordEn::Normalize() {
    const int index = WordList ? GetIndex() : -1;
    // The record is looked up again after every call that may insert words.
    const auto record = [this]() -> TBeforeAfter* {
        const int i = WordList ? GetIndex() : -1;
        return i >= 0 ? &WordList->GetBeforeAfter(i) : nullptr;
    };
    // The text is read through at(): the writable front() and back() would copy a text shared with the
    // token it came from.
    // 1. Quotes around the token go to the texts before and after it.
    while (!Text.isEmpty() && IsPeeledQuote(Text.at(0))) {
        if (TBeforeAfter* r = record()) r->Before += Text.at(0);
        Text.remove(0, 1);
        if (!SourceToken.isEmpty()) SourceToken.remove(0, 1);
        ++StartPos;
    }
    while (!Text.isEmpty() && IsPeeledQuote(Text.at(Text.size() - 1))) {
        if (TBeforeAfter* r = record()) r->After.prepend(Text.at(Text.size() - 1));
        Text.chop(1);
        if (!SourceToken.isEmpty()) SourceToken.chop(1);
        --EndPos;
    }
    if (Text.isEmpty()) return;
    const QString copy = Text;
    // 3. The ampersand is a conjunction that keeps its sign.
    if (Text == u"&"_s) {
        SetWordClass(DefaultClassOf(CatConjunction, SourceLanguage));
        FixedRendering = u"&"_s;
        return;
    }
    // 3a. A token that is not language (a path, an option, an identifier...) is kept as written.
    if (HasFeature(FeatAddressToken) && RecognizeAddress()) return;
    // 4. The pseudo-words are never looked up.
    if (IsWordInTagList(Text, u"<skrot1><skrot2><'re>"_tags, true, false)) return;
    // 5. Numbers, Roman numerals (not a lone "I", "V" or "mid"), addresses and initials.
    if (RecognizeNumber()) return;
    if (IsRomanNumeral(Text) && !IsWordInTagList(Text, u"<i><v><mid>"_tags, true, false) &&
        RecognizeRomanNumeral(true))
        return;
    if (RecognizeAddress() || RecognizeInitial()) return;
    // 6. A leading comma, ampersand or dash is a word of its own, not translated.
    if (IsJoinerChar(Text.at(0)) || Text.at(0) == u',' || Text.at(0) == u'&') {
        Translate = 0;
        const QString rest = Text.mid(1);
        Text = Text.left(1);
        SurfaceText = Text;
        if (!rest.isEmpty() && index >= 0) {
            TBeforeAfter* r = record();
            const QString after = r ? r->After : QString();
            if (r) r->After.clear();
            const int oldEnd = EndPos;
            EndPos = StartPos + 1;
            addWordAfterThis(GetIndex(), rest, QString(), after, StartPos + 1, oldEnd);
        }
        return;
    }
    // 7. The dictionaries; a found contraction is expanded. A capital that only opens the sentence does
    //    not turn a pronoun, article, preposition, conjunction or auxiliary into the name or title that a
    //    capitalised entry stands for ("She", "May", "A"): such a word is looked up in lower case first.
    if (LookUpSentenceCapitalInLowerCase() || LookUpText()) {
        ExpandContraction();
        const QString pseudo = pseudoWordOf(Text);
        if (!pseudo.isEmpty()) {
            SurfaceText = Text;
            if (SourceToken.isEmpty()) SourceToken = Text;
            Text = pseudo;
            if (TBeforeAfter* r = record()) r->Before += u' ';
        }
        return;
    }
    // 8. An ellipsis inside the token.
    if (SplitAtEllipsis()) return;
    // 9. Dotted initials, or a final dot that is punctuation (to this word's own after-text).
    if (Text != u"."_s && Text != u".."_s && Text != u"..."_s && Text.endsWith(u'.')) {
        if (IsDottedInitials(Text, SourceLanguage, true)) {
            SetWordClass(ClassEnNounSingular);
            return;
        }
        const int cut = Text.endsWith(u"..."_s) ? 3 : 1;
        if (TBeforeAfter* r = record()) r->After.prepend(Text.right(cut));
        EndPos -= cut;
        SourceToken = Text.chopped(cut);
        SetText(SourceToken);
        return;
    }
    // 10. Slashes, except in "I/Os".
    if (Text != u"/"_s && Text.indexOf(u'/', 1) > 0 && Text != u"I/Os"_s) {
        SplitAtSlash();
        return;
    }
    // 11. Product codes.
    if (RecognizeCode()) return;
    // 12. Hyphenated words, unless the part before the hyphen is a prefix kept joined or it ends "-like".
    if (Text != u"-"_s && Text != u"\u0097"_s && Text != u"\u2014"_s && Text.indexOf(u'-', 1) > 0 &&
        !IsWordInTagList(
            Text.left(Text.indexOf(u'-')),
            u"<post><inter><infra><super><semi><self><pre><non><re><aero><apo><arch><astro><auto>"
            u"<bio><bi><un><co><sub><over>"_tags,
            true, false) &&
        !Text.endsWith(u"-like"_s)) {
        SplitHyphenated();
        return;
    }
    // 13. A lone contracted "'s" or "'d" nobody knows.
    if (const QString pseudo = pseudoWordOf(Text); !pseudo.isEmpty()) {
        UpperCaseMark = Text != Text.toLower() ? 1 : 0;
        SurfaceText = Text;
        if (SourceToken.isEmpty()) SourceToken = Text;
        Text = pseudo;
        return;
    }
    // 14. Words: unknown ones are reset (capitals ending in "s" are plural abbreviations); an apostrophe
    // inside splits the word.
    if (IsWordOrJoinerChar(Text.at(0), SourceLanguage) || Text.at(0) == u',' || Text.at(0) == u'&') {
        if (Text.indexOf(u'\'', 1) < 0) {
            if (!SplitCompoundPrefix() && Meanings.GetCount() == 0) {
                Reset(copy);
                if (copy.size() >= 2 && IsUpperLetter(copy.at(0)) && IsUpperLetter(copy.at(1)) &&
                    copy.endsWith(u's'))
                    SetWordClass(ClassEnNounPlural);
            }
        } else {
            SplitAtApostrophe();
        }
        return;
    }
    // 15. Leading characters that are not word characters go to the text before.
    int n = 0;
    while (n < Text.size() && !IsWordChar(Text.at(n), SourceLanguage))
        ++n;
    if (n == 0 || n == Text.size()) return;
    TBeforeAfter* r = record();
    if (r) r->Before += Text.left(n);
    StartPos += n;
    QString rest = Text.mid(n);
    if (r && r->Before.endsWith(u'\'') && rest.endsWith(u'\'')) {
        r->After.prepend(u'\'');
        rest.chop(1);
        EndPos -= 1;
    }
    SourceToken = rest;
    SetText(rest);
}

void TExprWordEn::ExpandContraction() {
    if (!WordList) return;
    // The dictionaries may add readings of a derived form ("don" for "don't"): the contraction's own
    // entry decides.
    if (Meanings.GetCount() > 1) {
        int own = -1;
        for (int i = 0; i < Meanings.GetCount() && own < 0; ++i) {
            const TMeaning& m = Meanings.GetItem(i);
            const TTransDictionarySubentry* sub = m.Entry.Subentries.Items(0);
            if (m.DictionaryKind == DictKindMain && m.EntryIndex >= 0 && sub &&
                isContractionCode(sub->Code) && m.BaseForm.compare(Text, Qt::CaseInsensitive) == 0)
                own = i;
        }
        if (own < 0) return;
        for (int i = Meanings.GetCount() - 1; i >= 0; --i)
            if (i != own) Meanings.Delete(i);
        ApplyFirstMeaning();
    }
    if (Meanings.GetCount() != 1) return;
    const TMeaning& reading = Meanings.GetItem(0);
    if (reading.DictionaryKind != DictKindMain || reading.EntryIndex < 0) return;
    const TTransDictionarySubentry* first = reading.Entry.Subentries.Items(0);
    if (!first || !isContractionCode(first->Code)) return;
    const int index = GetIndex();
    if (index < 0) return;
    if (first->Meanings.Count() == 1 && !first->Meanings.GetItem(0)->Translations.isEmpty()) {
        // The words of the one translation.
        // The translation's words; a single translation holding blanks is split at them.
        QStringList words = first->Meanings.GetItem(0)->Translations;
        if (words.size() == 1) words = words.first().split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty()) return;
        if (words.size() > 1) {
            const QString after = WordList->GetBeforeAfter(index).After;
            WordList->GetBeforeAfter(index).After.clear();
            const quint8 upper = UpperCaseMark;
            for (int k = words.size() - 1; k >= 1; --k) {
                WordList->AddWordAfter(index, words[k], u" "_s, k == words.size() - 1 ? after : QString(),
                                       words[k], false, EndPos, EndPos, {});
                WordList->GetWord(index + 1)->UpperCaseMark = upper;
            }
        }
        const QString source = SourceToken;
        SetText(words.first());
        if (!source.isEmpty()) SourceToken = source;
        return;
    }
    if (first->Meanings.Count() < 2) return;
    // Several meanings: the stem and "not", "skrot1" or "skrot2".
    int p =
        Text.endsWith(u"n't"_s, Qt::CaseInsensitive) ? int(Text.size()) - 2 : int(Text.indexOf(u'\'')) + 1;
    if (p <= 1) return;
    const QString tail = Text.mid(p - 1);
    QString part = pseudoWordOf(tail);
    if (part.isEmpty()) part = tail.compare(u"n't"_s, Qt::CaseInsensitive) == 0 ? u"not"_s : tail.toLower();
    const QString after = WordList->GetBeforeAfter(index).After;
    WordList->GetBeforeAfter(index).After.clear();
    const int oldEnd = EndPos;
    EndPos = StartPos + p - 1;
    const quint8 upper = UpperCaseMark;
    const QString stem = Text.left(p - 1);
    SourceToken = stem;
    const int anchor = setTextKeepingParts(stem);
    const int before = WordList->GetCount();
    WordList->AddWordAfter(anchor, part, u" "_s, after, tail, false, StartPos + p - 1, oldEnd, {});
    if (WordList->GetCount() > before) {
        TBaseExprWord* added = WordList->GetWord(anchor + 1);
        added->UpperCaseMark = upper;
        added->SourceToken = tail;
        if (part.startsWith(u"skrot"_s)) added->SurfaceText = tail;
    }
}

void TExprWordEn::SplitAtApostrophe() {
    const int index = WordList ? GetIndex() : -1;
    // 1. Archaic forms in "'d" ("learn'd") with the archaic-text option: one lookup that tests them.
    if (Settings().EnArchaicText && Text.endsWith(u"'d"_s, Qt::CaseInsensitive)) {
        ArchaicFormLookup = true;
        const bool found = LookUpText();
        ArchaicFormLookup = false;
        if (found) return;
    }
    // 2. Irish names: "O'Neil".
    if (isIrishName(Text)) {
        TBaseExprWord::AddFeature(FeatPerson);
        TBaseExprWord::AddFeature(FeatLastName);
        FixedRendering = Text;
        return;
    }
    const int p = int(Text.indexOf(u'\'')) + 1;
    if (p <= 0 || index < 0) return;
    // 3. A final apostrophe is punctuation.
    if (p == Text.size()) {
        WordList->GetBeforeAfter(index).After.prepend(u'\'');
        EndPos -= 1;
        SourceToken = Text.chopped(1);
        SetText(SourceToken);
        return;
    }
    // An unknown "Xn't" ("don't" where the dictionaries lack it) is the stem and "not", as a found
    // contraction would be.
    if (Text.size() > 3 && Text.endsWith(u"n't"_s, Qt::CaseInsensitive) && p == Text.size() - 1) {
        const QString text = Text;
        const QString after = WordList->GetBeforeAfter(index).After;
        WordList->GetBeforeAfter(index).After.clear();
        const int oldEnd = EndPos;
        const quint8 upper = UpperCaseMark;
        const int stemLength = int(text.size()) - 3;
        EndPos = StartPos + stemLength;
        SourceToken = text.left(stemLength);
        const int anchor = setTextKeepingParts(SourceToken);
        if (anchor < 0) return;
        const int count = WordList->GetCount();
        WordList->AddWordAfter(anchor, u"not"_s, u" "_s, after, text.right(3), false, EndPos, oldEnd, {});
        if (WordList->GetCount() > count) {
            TBaseExprWord* added = WordList->GetWord(anchor + 1);
            added->UpperCaseMark = upper;
            added->SourceToken = text.right(3);
        }
        return;
    }
    // 4. The part from the apostrophe on is a word of its own.
    const QString text = Text;
    const QString rest = text.mid(p - 1);
    const QString after = WordList->GetBeforeAfter(index).After;
    WordList->GetBeforeAfter(index).After.clear();
    const int oldEnd = EndPos;
    EndPos = StartPos + p - 1;
    SourceToken = text.left(p - 1);
    const int anchor = setTextKeepingParts(SourceToken);
    if (anchor >= 0) addWordAfterThis(anchor, rest, QString(), after, StartPos + p - 1, oldEnd);
}

namespace {

// The classes a compound part split off "fire", "school", "gun" or "front" may have: nouns.
const TWordClassSet& compoundPartClasses() {
    static const TWordClassSet set =
        WordClassSetOfRanges({{ClassEnNounSingular, ClassEnNounModifierOrVerb},
                              {ClassEnNounAdjectiveOrModifier, ClassEnPluralNounOrThirdPerson},
                              {ClassEnAdjective, ClassEnAdjective},
                              {ClassEnAdjectiveOrVerb, ClassEnAdjectiveOrVerb},
                              {ClassEnAdjectiveOrModifier, ClassEnSuperlative},
                              {ClassEnPluralNominal, ClassEnPluralNominalGenitive},
                              {ClassEnGenitiveNoun, ClassEnGenitivePlural}});
    return set;
}

} // namespace

bool TExprWordEn::SplitCompoundPrefix() {
    const int index = WordList ? GetIndex() : -1;
    if (index < 0 || !Subset || !Subset->ReferenceDictionary) return false;
    QString prefix;
    for (const QString& p : {u"school"_s, u"fire"_s, u"gun"_s, u"front"_s})
        if (Text.startsWith(p, Qt::CaseInsensitive)) prefix = Text.left(p.size());
    if (prefix.isEmpty()) return false;
    const QString rest = Text.mid(prefix.size());
    if (rest.isEmpty() || IsWordInTagList(rest, u"<er><ers>"_tags, true, false)) return false;
    TTransReferenceDictionary* reference = Subset->ReferenceDictionary.get();
    TDictFindOptions record = PrepareFindOptions(rest, true, false);
    if (!reference->Find(record) || !reference->References) return false;
    bool noun = false;
    for (int r = 0; r < reference->References->Count() && !noun; ++r)
        noun = compoundPartClasses().test(size_t(reference->References->Items(r)->WordClass));
    if (!noun) return false;

    const QString after = WordList->GetBeforeAfter(index).After;
    WordList->GetBeforeAfter(index).After = u" "_s;
    const int oldEnd = EndPos;
    const int split = StartPos + int(prefix.size());
    EndPos = split;
    SourceToken = prefix;
    const int anchor = setTextKeepingParts(prefix);
    const auto keepNounReadings = [](TBaseExprWord* word) {
        word->Meanings.KeepClasses(compoundPartClasses());
        if (word->Meanings.GetCount() > 0) word->ApplyFirstMeaning();
        word->AddFeature(FeatSplitPart);
        word->AddFeature(FeatPrefixSplitPart);
    };
    keepNounReadings(this);
    if (anchor < 0) return true;
    const int count = WordList->GetCount();
    WordList->AddWordAfter(anchor, rest, QString(), after, rest, false, split, oldEnd, {});
    // Only the two parts are marked, never the words that follow them.
    if (WordList->GetCount() > count) keepNounReadings(WordList->GetWord(anchor + 1));
    return true;
}

void TExprWordEn::SplitHyphenated() {
    const int index = WordList ? GetIndex() : -1;
    if (index < 0 || Text.startsWith(u"el-"_s, Qt::CaseInsensitive) ||
        Text.contains(u"-el-"_s, Qt::CaseInsensitive)) {
        SplitAtHyphen();
        return;
    }
    // A final "'s" or "'d" is a word of its own.
    if (Text.size() > 2 &&
        (Text.endsWith(u"'s"_s, Qt::CaseInsensitive) || Text.endsWith(u"'d"_s, Qt::CaseInsensitive))) {
        const QString text = Text;
        const QString after = WordList->GetBeforeAfter(index).After;
        WordList->GetBeforeAfter(index).After.clear();
        const int oldEnd = EndPos;
        EndPos -= 2;
        SourceToken = text.chopped(2);
        const int anchor = setTextKeepingParts(SourceToken);
        addWordAfterThis(anchor, text.right(2), QString(), after, oldEnd - 2, oldEnd);
        return;
    }
    // "x-year-old": the stem, "-" and "year-old".
    for (const QString& ending : {u"-year-old"_s, u"-years-old"_s}) {
        if (!Text.endsWith(ending) || Text.size() == ending.size()) continue;
        const QString text = Text;
        const QString after = WordList->GetBeforeAfter(index).After;
        WordList->GetBeforeAfter(index).After.clear();
        const int oldEnd = EndPos;
        const int stemLength = int(text.size() - ending.size());
        EndPos = StartPos + stemLength;
        SourceToken = text.left(stemLength);
        const int anchor = setTextKeepingParts(SourceToken);
        const int count = WordList->GetCount();
        addWordAfterThis(anchor, ending.mid(1), QString(), after, StartPos + stemLength + 1, oldEnd);
        addWordAfterThis(anchor, u"-"_s, QString(), QString(), StartPos + stemLength,
                         StartPos + stemLength + 1);
        if (WordList->GetCount() > count) MarkSplitParts();
        return;
    }
    // Arabic names: "al-Rashid".
    if (Text.size() > 3 && Text.startsWith(u"al-"_s, Qt::CaseInsensitive) && Text.at(3).isUpper()) {
        FixedRendering = Text;
        SetWordClass(DefaultClassOf(CatNoun, SourceLanguage));
        TBaseExprWord::AddFeature(FeatPerson);
        TBaseExprWord::AddFeature(FeatLastName);
        TBaseExprWord::AddFeature(FeatProperName);
        return;
    }
    // Found joined ("e-mail"), or with blanks for the hyphens ("a-la-carte").
    const QString text = Text;
    QString joined = text;
    joined.remove(u'-');
    Text = joined;
    if (LookUpText()) {
        TBaseExprWord::AddFeature(FeatHyphenatedFoundJoined);
        return;
    }
    Text = QString(text).replace(u'-', u' ');
    TBaseExprWord::AddFeature(FeatSplitPart);
    const bool spaced = LookUpText();
    ExcludeFeature(FeatSplitPart);
    if (spaced) {
        TBaseExprWord::AddFeature(FeatHyphenatedFoundJoined);
        return;
    }
    Text = text;
    SplitAtHyphen();
}

void TExprWordEn::FilterMeanings() {
    FilterReadings();
    FilterWordMarks();
}

// Reads the readings, Text, the languages and the run's profile only, and writes the readings only.
bool TExprWordEn::FilterReadings() {
    // 1. Hidden and excluded meanings go; a later "Ą" subentry ends the entry; special subentries go.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TTransDictionaryEntry& entry = Meanings.GetItem(i).Entry;
        entry.DeleteHiddenMeanings();
        entry.DeleteMarkedMeanings();
        const TTransDictionarySubentries& subentries = entry.Subentries; // read without copying
        for (int s = 1; s < subentries.Count(); ++s) {
            const QString& code = subentries.Items(s)->Code; // the one-letter code read in place
            if (code.size() == 1 && code.at(0) == u'\u0104') {
                while (entry.Subentries.Count() > s)
                    entry.Subentries.Delete(entry.Subentries.Count() - 1);
                break;
            }
        }
        for (int s = subentries.Count() - 1; s >= 0; --s)
            if (IsWordInTagList(subentries.Items(s)->Code, SpecialCodes, false, false))
                entry.Subentries.Delete(s);
    }
    // 2. A reading without a class takes the class of its first subentry's code; a phrase whose first
    // subentry has the code "598" takes that class.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        const TTransDictionarySubentry* sub = std::as_const(m.Entry.Subentries).Items(0);
        if (!sub) continue;
        if (m.WordClass == ClassEnUnknown ||
            ((m.Category == CatLocution || m.Category == CatNone) && codeIs(sub->Code, u"598"))) {
            m.WordClass =
                WordClassFromCode(GrammarCodeToWordType(sub->Code, SourceLanguage, false, true, m.BaseForm));
            m.Category = CategoryOfClass(m.WordClass, SourceLanguage);
        }
    }
    // 3. A multi-word main-dictionary headword coded "Z" is a phrase.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        const TTransDictionarySubentry* sub = std::as_const(m.Entry.Subentries).Items(0);
        if (!sub || m.DictionaryKind != DictKindMain || (m.Category != CatNoun && m.Category != CatNone) ||
            !codeIs(sub->Code, u"Z"))
            continue;
        const QString head = m.BaseForm.isEmpty() ? Text : m.BaseForm;
        if (head.split(u' ', Qt::SkipEmptyParts).size() < 2) continue;
        m.Category = CatLocution;
        m.WordClass = DefaultClassOf(CatLocution, SourceLanguage);
        m.Entry.Subentries.Items(0)->Code.clear();
    }
    // 4. An uncoded main-dictionary phrase whose first rendering is a noun becomes a noun (adjective
    // notes are passed over).
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        const TTransDictionarySubentry* sub = std::as_const(m.Entry.Subentries).Items(0);
        if (!sub || m.DictionaryKind != DictKindMain ||
            (m.Category != CatLocution && m.Category != CatNone) || !sub->Code.isEmpty() ||
            sub->Meanings.Count() == 0)
            continue;
        const TTransDictionaryMeaning* first = sub->Meanings.Items(0);
        if (!first) continue;
        for (const QString& note : first->Notes) {
            QString code = note.trimmed();
            if (code.startsWith(u'*')) code.remove(0, 1);
            if (code.isEmpty()) continue;
            const TCategory category = CodeCategory(code, TargetLanguage, true);
            if (category == CatAdjective) continue;
            if (category == CatNoun) {
                m.Entry.Subentries.Items(0)->Code = u"1"_s;
                m.Category = CatNoun;
                m.WordClass = DefaultClassOf(CatNoun, SourceLanguage);
            }
            break;
        }
    }
    // 5. Mixed word types of the readings of one headword.
    const int count = Meanings.GetCount();
    std::vector<TWordClass> headClasses; // one buffer for every reading
    for (int j = 0; j < count; ++j) {
        TMeaning& first = Meanings.GetItem(j);
        if (first.DictionaryKind == DictKindUser) continue;
        const QString head = first.BaseForm;
        headClasses.clear();
        // Reading j itself counts only with a priority of 50 or more.
        if (first.Priority >= PriorityNormal) headClasses.push_back(first.WordClass);
        for (int k = j + 1; k < count; ++k) {
            TMeaning& m = Meanings.GetItem(k);
            if (m.DictionaryKind != DictKindUser && m.BaseForm == head && m.Priority >= PriorityNormal)
                headClasses.push_back(m.WordClass);
        }
        std::sort(headClasses.begin(), headClasses.end());
        headClasses.erase(std::unique(headClasses.begin(), headClasses.end()), headClasses.end());
        const TWordClass type = MixedWordTypeOf(headClasses);
        if (type == ClassNoOutput) continue;
        for (int k = j; k < count; ++k) {
            TMeaning& m = Meanings.GetItem(k);
            if (m.DictionaryKind == DictKindUser || m.BaseForm != head || m.Priority < PriorityNormal)
                continue;
            if (!std::binary_search(headClasses.begin(), headClasses.end(), m.WordClass)) continue;
            // Of an adjective, verb and adverb headword only the adjective and adverb readings change.
            if (headClasses == std::vector<TWordClass>{ClassEnAdjective, ClassEnVerbBase, ClassEnAdverb} &&
                m.WordClass == ClassEnVerbBase)
                continue;
            m.WordClass = type;
            m.Category = CategoryOfClass(type, SourceLanguage);
        }
    }
    // 6. User readings first, the others by falling priority (stable); then the user readings that do
    // not fit the profile go behind.
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i + 1 < Meanings.GetCount(); ++i) {
            const TMeaning& a = Meanings.GetItem(i);
            const TMeaning& b = Meanings.GetItem(i + 1);
            const bool aUser = a.DictionaryKind == DictKindUser;
            const bool bUser = b.DictionaryKind == DictKindUser;
            if ((bUser && !aUser) || (aUser == bUser && !aUser && b.Priority > a.Priority)) {
                Meanings.Move(i + 1, i);
                moved = true;
            }
        }
    }
    for (int n = 0; n < Meanings.GetCount() && Meanings.GetItem(0).DictionaryKind == DictKindUser &&
                    !MeaningFitsProfile(0);
         ++n)
        Meanings.Move(0, Meanings.GetCount());
    // 7. Gerunds: a noun subentry coded "31" makes a plain noun reading go (unless it is the only one)
    // and takes the noun part off a mixed reading that has another subentry of its own.
    for (int i = Meanings.GetCount() - 1; i >= 0; --i) {
        TMeaning& m = Meanings.GetItem(i);
        const TTransDictionarySubentries& subs = m.Entry.Subentries;
        int nounSub = -1;
        for (int s = 0; s < subs.Count() && nounSub < 0; ++s)
            if (SubentryCodeCategory(subs.Items(s)->Code, SourceLanguage) == CatNoun) nounSub = s;
        if (nounSub < 0 || subs.Items(nounSub)->Code != u"31"_s) continue;
        if (m.WordClass == ClassEnNounSingular || m.WordClass == ClassEnNounPlural ||
            m.WordClass == ClassEnCollectiveNoun) {
            if (Meanings.GetCount() > 1) Meanings.Delete(i);
            continue;
        }
        const CategorySet admitted = WordTypeFeatures(quint16(ClassCode(m.WordClass)), SourceLanguage);
        bool other = false;
        for (int s = 0; s < subs.Count() && !other; ++s) {
            const QString& code = subs.Items(s)->Code;
            const TCategory c = SubentryCodeCategory(code, SourceLanguage);
            other = !InTags(code, VerbCodes) && InSet(admitted, c);
        }
        if (!other) continue;
        m.WordClass = ClassWithoutReading(m.WordClass, CatNoun, SourceLanguage);
        m.Category = CategoryOfClass(m.WordClass, SourceLanguage);
    }
    // 8. Undecided readings lose the modifier and adjective parts their entry has no subentry for, unless
    // another reading of the headword has one: the type step 5 gave them stands for all its readings
    // ("green": the noun entry keeps the adjective of the adjective entry beside it).
    const auto headwordHasPart = [this](const QString& head, TCategory part) {
        for (int k = 0; k < Meanings.GetCount(); ++k) {
            const TMeaning& other = Meanings.GetItem(k);
            if (other.DictionaryKind != DictKindUser && other.BaseForm == head &&
                other.Entry.IndexOfCategory(SourceLanguage, CategorySetOf({part})) >= 0)
                return true;
        }
        return false;
    };
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        for (TCategory part : {CatModifier, CatAdjective}) {
            if (CategoryOfClass(m.WordClass, SourceLanguage) != CatUndecided) break;
            if (!InSet(WordTypeFeatures(quint16(ClassCode(m.WordClass)), SourceLanguage), part)) continue;
            if (m.Entry.IndexOfCategory(SourceLanguage, CategorySetOf({part})) >= 0) continue;
            if (m.DictionaryKind != DictKindUser && headwordHasPart(m.BaseForm, part)) continue;
            m.WordClass = ClassWithoutReading(m.WordClass, part, SourceLanguage);
            m.Category = CategoryOfClass(m.WordClass, SourceLanguage);
        }
    }
    // 9. Base-form preference: "found" is rather "find"; a reading of the word's own text goes before a
    // plain reading of another headword. Not when nouns or adjectives stand beside past or -ing forms.
    const TWordClassSet classes = Meanings.GetWordClasses(true, false);
    static const TWordClassSet nounLike =
        WordClassSetOf({ClassEnNounSingular, ClassEnNounOrAdjective, ClassEnAdjective});
    // the -ing form and the classes 51-57 of the -ed, past and participle forms
    static const TWordClassSet verbForms =
        WordClassSetOfRanges({{ClassEnIngForm, ClassEnIngForm}, {ClassEnEdForm, ClassEnBaseOrParticiple}});
    const bool nounBesideVerbForm = (classes & nounLike).any() && (classes & verbForms).any();
    if (Meanings.GetCount() > 1 && Meanings.GetItem(0).BaseForm != Text && !nounBesideVerbForm) {
        int p = -1;
        for (int i = 0; i < Meanings.GetCount(); ++i) {
            const TMeaning& m = Meanings.GetItem(i);
            if (!m.IsPreferred() && m.DictionaryKind != DictKindUser) {
                p = i;
                break;
            }
        }
        if (p >= 0 && IsWordInTagList(Text, u"<bore><found><needs>"_tags, true, false)) {
            for (int i = p + 1; i < Meanings.GetCount(); ++i)
                if (IsWordInTagList(Meanings.GetItem(i).BaseForm, u"<bear><find><need>"_tags, true, false))
                    Meanings.Move(i, p);
        } else if (p >= 0) {
            for (int i = p + 1; i < Meanings.GetCount(); ++i) {
                const TMeaning& target = Meanings.GetItem(p);
                const TMeaning& m = Meanings.GetItem(i);
                // a specialist headword ("books", mica) does not go before an everyday word's form
                if (m.BaseForm == Text && target.DictionaryKind != DictKindUser &&
                    m.Priority >= target.Priority &&
                    !(specialistOnly(m.Entry) && !specialistOnly(target.Entry)))
                    Meanings.Move(i, p);
            }
        }
    }
    // The irregular comparatives and superlatives are those of "good", "well", "bad" and "badly" before
    // the rare headwords of the same spelling ("better", one who bets; "to worst"), and those of "old" and
    // "young" before the nouns for elder persons ("older", "die Ältere"): classes 28 and 29.
    if (IsWordInTagList(Text, u"<better><best><worse><worst><older><oldest><younger><youngest>"_tags, false,
                        false)) {
        for (int i = 0, to = 0; i < Meanings.GetCount(); ++i) {
            const TMeaning& m = Meanings.GetItem(i);
            if (m.DictionaryKind == DictKindUser || m.BaseForm == Text) continue;
            if (m.WordClass != ClassEnComparative && m.WordClass != ClassEnSuperlative) continue;
            if (i != to) Meanings.Move(i, to);
            ++to;
        }
    }
    PutPluralOfOtherHeadwordFirst(Meanings, Text);
    PutNumeralFirst(Meanings);
    return true;
}

void TExprWordEn::FilterWordMarks() {
    // 10. The entries' qualifiers go to the word.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        const TMeaning& m = Meanings.GetItem(i);
        IncludeFeatures(m.Entry.Features);
        if ((m.DictionaryKind == DictKindPairNames || m.DictionaryKind == DictKindCommonNames) &&
            InSet(m.Entry.Features, FeatLastName))
            TargetGender = 0;
    }
}

int TExprWordEn::FindSubentry(int meaning, bool, int flag, int fallback) {
    if (meaning < 0 || meaning >= Meanings.GetCount()) return -1;
    const TCategorySet q = GetAllowedCategories();
    const bool verbAllowed = InSet(q, CatVerb);
    const TTransDictionaryEntry& entry = Meanings.GetItem(meaning).Entry;
    const int count = entry.Subentries.Count();
    // The codes are read in place: nothing here changes the entry.
    const auto code = [&entry](int s) -> const QString& { return entry.Subentries.Items(s)->Code; };
    const auto category = [&](int s) { return int(SubentryCodeCategory(code(s), SourceLanguage)); };
    const auto inQ = [&](int s) {
        const int c = category(s);
        return InSet(q, c);
    };
    const bool verbFeatures = HasFeature(FeatTransitive) || HasFeature(FeatIntransitive) ||
                              HasFeature(FeatLinkingVerb) || HasFeature(FeatReflexiveVerb);
    // 1. An auxiliary where a verb may stand takes its "88" subentry before any other; otherwise the
    // first fitting candidate.
    // Whether the word is an auxiliary matters only to an entry with an "88" subentry: asked only then.
    int found = -1;
    bool auxiliary = false;
    if (verbAllowed) {
        int first88 = -1;
        for (int s = 0; s < count && first88 < 0; ++s)
            if (codeIs(code(s), u"88")) first88 = s;
        auxiliary = first88 >= 0 && isInList(*this, SubentryAuxiliaries, true);
        if (auxiliary) found = first88;
    }
    for (int s = 0; s < count && found < 0; ++s) {
        const QString& c = code(s);
        if (InTags(c, SpecialCodes) || (InTags(c, VerbCodes) && !flag)) continue;
        if (codeIs(c, u"88") && auxiliary)
            found = s;
        else if (verbAllowed && verbFeatures)
            found = ((codeIs(c, u"82") && HasFeature(FeatLinkingVerb)) ||
                     (codeIs(c, u"71") && HasFeature(FeatReflexiveVerb)))
                        ? s
                        : -1;
        else if (!codeIs(c, u"88") && inQ(s))
            found = s;
    }
    if (found >= 0 || !verbAllowed) return found;
    const auto firstIn = [&](const TTagList& tags) {
        for (int s = 0; s < count; ++s)
            if (InTags(code(s), tags)) return s;
        return -1;
    };
    // 3. Verb subentries of the verb features.
    const bool transitive = HasFeature(FeatTransitive);
    if (transitive || HasFeature(FeatIntransitive)) {
        found = transitive ? firstIn(u"<6><67><76>"_tags) : firstIn(u"<7><72><73><67><76>"_tags);
        if (found < 0) found = firstIn(u"<8><81><67><76>"_tags);
    }
    if (found >= 0 || !fallback) return found;
    // 5. Participles.
    int r5 = -1;
    if (transitive || HasFeature(FeatIntransitive)) {
        r5 = transitive ? firstIn(u"<36><306>"_tags) : firstIn(u"<37><307>"_tags);
        if (r5 < 0) r5 = firstIn(u"<38><381>"_tags);
    }
    for (int s = 0; s < count; ++s)
        if (!InTags(code(s), VerbCodes) && !InTags(code(s), SpecialCodes) && code(s) != u"88"_s && inQ(s))
            return s;
    if (r5 >= 0) return r5;
    for (int s = 0; s < count; ++s)
        if (!InTags(code(s), VerbCodes) && !InTags(code(s), SpecialCodes) && inQ(s)) return s;
    for (int s = 0; s < count; ++s)
        if (!InTags(code(s), SpecialCodes) && inQ(s)) return s;
    return -1;
}

void TExprWordEn::PrepareMeanings() {
    for (int i = 0; i < Meanings.GetCount(); ++i)
        PrepareMeaning(i);
}

void TExprWordEn::PrepareMeaning(int reading) {
    if (reading < 0 || reading >= Meanings.GetCount()) return;
    TMeaning& m = Meanings.GetItem(reading);
    const TWordClass c = m.WordClass;
    const bool nounLike = (c >= ClassEnNounSingular && c <= ClassEnNounModifierOrVerb) ||
                          (c >= ClassEnNounAdjectiveOrModifier && c <= ClassEnPluralNounOrThirdPerson) ||
                          (c >= ClassEnPluralNominal && c <= ClassEnPluralNominalGenitive) ||
                          c == ClassEnGenitiveNoun || c == ClassEnGenitivePlural;
    if (!nounLike) return;
    const QString nounCode = Meanings.GetSubentryCode(reading, CatNoun);
    if (!nounCode.isEmpty() && GrammarCodeNumber(nounCode, SourceLanguage, true) == 2) {
        TMeaning& again = Meanings.GetItem(reading);
        IncludeInSet(again.FormSets[0], FeatPluralNounReading);
        again.Number = 2;
    }
    if (!Meanings.GetSubentryCode(reading, CatPronoun).isEmpty()) {
        TMeaning& again = Meanings.GetItem(reading);
        again.Category = CatPronoun;
        IncludeInSet(again.FormSets[0], FeatUsedAsPronoun);
    }
}

TCategory TExprWordEn::GetPrimaryCategory() {
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        const TMeaning& m = Meanings.GetItem(i);
        if (m.DictionaryKind == DictKindUser) continue;
        const TTransDictionarySubentry* sub = m.Entry.Subentries.Items(0);
        return sub ? SubentryCodeCategory(sub->Code, SourceLanguage) : CatNone;
    }
    return CatNone;
}

bool TExprWordEn::PrimaryCategoryInSet(const TCategorySet& set) {
    const TCategory c = GetPrimaryCategory();
    return InSet(set, c);
}

bool TExprWordEn::IsCardinalLike() const {
    if (HasFeature(FeatNumberLike) && !HasFeature(FeatDate)) return true;
    if (WordClass != ClassEnNumeral) return false;
    const QString code = Meanings.FindGrammarCode(Category);
    return codeIs(code, u"55") || codeIs(code, u"455");
}

bool TExprWordEn::HasCode71Subentry() {
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        const TTransDictionaryEntry& entry = Meanings.GetItem(i).Entry;
        for (int s = 0; s < entry.Subentries.Count(); ++s)
            if (entry.Subentries.Items(s)->Code == u"71"_s) return true;
    }
    return false;
}

QString TExprWordEn::StateMarks() const {
    QString marks;
    if (AuxiliaryMark) marks += QStringLiteral(" aux");
    if (InvertedMark) marks += QStringLiteral(" inv");
    return marks;
}

} // namespace wf
