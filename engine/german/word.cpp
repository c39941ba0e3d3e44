// The German word: guessed classes, the normaliser, the meaning filter, the verb marks of the readings
// and the queries of the rule passes. The subentry choice and the pruning are in pruning.cpp.

#include "engine/german/classes.h"

#include "dictionary/grammar/code_answers.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/lookup/reference_dictionary.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/german/common/case_codes.h"
#include "engine/german/common/sets.h"
#include "engine/words/token_chars.h"
#include "foundation/language/language_table.h"
#include "foundation/text/letter_classes.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"

#include <QVarLengthArray>

#include <utility>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Case digits collected on the stack: there are eight at most.
using CaseDigitBuffer = QVarLengthArray<QChar, 8>;

void addCaseDigits(QStringView text, CaseDigitBuffer& digits) {
    for (QChar ch : text)
        if (ch >= u'1' && ch <= u'8' && !digits.contains(ch)) digits.append(ch);
}

QString caseDigitText(const CaseDigitBuffer& digits) {
    return digits.isEmpty() ? QString() : QString(digits.constData(), digits.size());
}

// The case-number digits "1"-"8" of an entry's markup, each once; for a preposition also the cases its
// renderings govern ("mit_61 with *51 $3" gives "3", "in" with "$3" and "$4" gives "34").
QString entryCaseDigits(const TTransDictionaryEntry& entry, bool preposition) {
    CaseDigitBuffer digits;
    addCaseDigits(entry.HeadwordTail, digits);
    if (!preposition) return caseDigitText(digits);
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
        for (int k = 0; k < sub->Meanings.Count(); ++k) {
            const TTransDictionaryRections& rections = sub->Meanings.Items(k)->Rections;
            for (int r = 0; r < rections.Count(); ++r) {
                addCaseDigits(rections.Items(r)->SourceCaseText, digits);
                addCaseDigits(rections.Items(r)->TargetCaseText, digits);
            }
        }
    }
    return caseDigitText(digits);
}

} // namespace

// ---- group and word list ----

TBaseExprWord* TExprGroupDe::GetWordAt(int k) const {
    if (!Owner) return nullptr;
    return Owner->GetWord(First + k);
}

TExprWordDe* TExprWordsDe::wordOutsideList(int i) {
    auto* german = static_cast<TExprWordDe*>(TBaseExprWords::GetWord(i));
    if (IsValidIndex(i)) CurrentWord = german;
    return german;
}

void TExprWordsDe::SetWord(int i, TBaseExprWord* word) {
    if (IsValidIndex(i) && word) CurrentWord = static_cast<TExprWordDe*>(word);
}

TExprGroupDe* TExprWordsDe::GetGroup(int g) {
    auto* group = static_cast<TExprGroupDe*>(TBaseExprWords::GetGroup(g));
    if (g >= 0 && g < GetGroupCount()) CurrentGroup = group;
    return group;
}

void TExprWordsDe::SetGroup(int g, TBaseExprGroup* group) {
    if (g >= 0 && g < GetGroupCount() && group) CurrentGroup = static_cast<TExprGroupDe*>(group);
}

std::unique_ptr<TBaseExprWord> TExprWordsDe::CreateWord() {
    return std::make_unique<TExprWordDe>(this);
}

std::unique_ptr<TBaseExprGroup> TExprWordsDe::CreateGroup() {
    return std::make_unique<TExprGroupDe>(this);
}

// ---- word ----

TExprGroupDe* TExprWordDe::GetGroupDe() const {
    return dynamic_cast<TExprGroupDe*>(GetGroup());
}

void TExprWordDe::SetWordClass(TWordClass wordClass) {
    Guessed = 0;
    WordClass = wordClass;
    if (wordClass > ClassNoOutput) {
        if (HasFeature(FeatUsedAsPronoun))
            Category = CatPronoun;
        else if (HasFeature(FeatUsedAsDeterminer))
            Category = CatDeterminer;
        else
            Category = CategoryOfClass(wordClass, SourceLanguage);
    } else if (wordClass == ClassNoOutput) {
        ProducesOutput = 0;
    } else if (wordClass == ClassNotSet) {
        if (!Text.isEmpty() && std::as_const(Text).front().isUpper()) {
            WordClass = ClassDeGuessedName;
            IncludeInSet(Genders, 255);
            Category = CatNoun;
        } else {
            WordClass = ClassDeAdverb;
            Category = CatAdverb;
        }
        Guessed = 1;
    }
}

void TExprWordDe::Reset(const QString& text) {
    TBaseExprWord::Reset(text);
    Genders.reset();
    CaseCodes.clear();
    ContractedForm.clear();
    AltFormCode = AltPersonNumber = 0;
}

void TExprWordDe::Normalize() {
    // The record is fetched anew after every call that may insert words.
    const auto record = [this]() -> TBeforeAfter* {
        const int i = WordList ? GetIndex() : -1;
        return i >= 0 ? &WordList->GetBeforeAfter(i) : nullptr;
    };
    // The texts are read through const access: the word's texts share one copy, which a non-const read
    // would copy.
    // 1.-2. Quotes and ellipses around the token go to the texts before and after it.
    while (!Text.isEmpty() && IsPeeledQuote(std::as_const(Text).front())) {
        if (TBeforeAfter* r = record()) r->Before += std::as_const(Text).front();
        Text.remove(0, 1);
        if (!SourceToken.isEmpty()) SourceToken.remove(0, 1);
        ++StartPos;
    }
    while (!Text.isEmpty() && IsPeeledQuote(std::as_const(Text).back())) {
        if (TBeforeAfter* r = record()) r->After.prepend(std::as_const(Text).back());
        Text.chop(1);
        if (!SourceToken.isEmpty()) SourceToken.chop(1);
        --EndPos;
    }
    // 3. Numbers and addresses need no dictionary.
    const QString saved = Text;
    if ((HasFeature(FeatAddressToken) && RecognizeAddress()) || RecognizeNumber() || RecognizeAddress())
        return;

    if (!Text.isEmpty() && IsJoinerChar(std::as_const(Text).front())) {
        // 4a. "Lkw-Fahrer und -Halter": the second part alone, capitalised, when the dictionary has it.
        const int index = WordList ? GetIndex() : -1;
        if (std::as_const(Text).front() == u'-' && Text.size() > 1 && index > 0 &&
            WordList->GetWord(index - 1)->Text == u"und"_s) {
            QString rest = Text.mid(1);
            rest[0] = rest.at(0).toUpper();
            Text = rest;
            if (LookUpText()) return;
            Text = saved;
        }
        // 4b. The joiner is a word of its own, not translated; the rest follows it as a new word that
        // takes over this word's after-text.
        Translate = 0;
        const QString rest = Text.mid(1);
        Text = Text.left(1);
        SurfaceText = Text;
        SourceToken = Text;
        if (!rest.isEmpty() && index >= 0) {
            TBeforeAfter* r = record();
            const QString after = r ? r->After : QString();
            if (r) r->After.clear();
            const int oldEnd = EndPos;
            EndPos = StartPos + 1;
            WordList->AddWordAfter(index, rest, QString(), after, rest, false, StartPos + 1, oldEnd, {});
        }
        return;
    }
    // 5. "LehrerInnen" is read as "Lehrer" with the mark of the double form.
    if (Text.size() > 5 && Text.endsWith(u"Innen"_s) && std::as_const(Text).front().isLetter()) {
        AddFeature(FeatInnenPlural);
        Text.chop(5);
    }
    // 6. The dictionaries, then "geht's"; otherwise punctuation and splits.
    if (LookUpText() || SplitEsSuffix()) return;
    if (Text != u"."_s && Text.endsWith(u'.')) {
        // 6a. The dot is punctuation: it goes in front of this word's own after-text.
        if (TBeforeAfter* r = record()) r->After.prepend(u'.');
        --EndPos;
        SourceToken = Text.chopped(1);
        SetText(Text.chopped(1));
        return;
    }
    if (Text != u"-"_s && Text.indexOf(u'-', 1) > 0) {
        SplitAtHyphen();
        return;
    }
    if (Text != u"/"_s && Text != u"I/O"_s && Text.indexOf(u'/', 1) > 0) {
        SplitAtSlash();
        return;
    }
    if (!Text.isEmpty() && IsWordOrJoinerChar(std::as_const(Text).front(), SourceLanguage)) {
        if (Text.endsWith(u'\'')) {
            if (TBeforeAfter* r = record()) r->After.prepend(u'\'');
            --EndPos;
            SourceToken = Text.chopped(1);
            SetText(Text.chopped(1));
            return;
        }
        if (Meanings.GetCount() == 0) {
            Reset(saved);
            if (german::GermanArticleForms().Contains(saved, true)) ExcludeFeature(FeatNoReading);
        }
        return;
    }
    // 6e. Leading characters that cannot start a word go to the text before.
    int n = 0;
    while (n < Text.size() && !IsWordOrJoinerChar(Text.at(n), SourceLanguage))
        ++n;
    if (n == 0 || n >= Text.size()) return;
    if (TBeforeAfter* r = record()) r->Before += Text.left(n);
    StartPos += n;
    const QString rest = Text.mid(n);
    SourceToken = rest;
    SetText(rest);
}

bool TExprWordDe::SplitEsSuffix() {
    const bool kommts = Text == u"kommts"_s;
    if (!kommts && !Text.endsWith(u"'s"_s)) return false;
    const QString stem = Text.chopped(kommts ? 1 : 2);
    const int index = WordList ? GetIndex() : -1;
    if (stem.isEmpty() || index < 0 || !Subset) return false;
    bool found = false;
    if (Subset->ReferenceDictionary) {
        TDictFindOptions request = PrepareFindOptions(stem, true, true);
        found = Subset->ReferenceDictionary->Find(request);
    }
    if (!found && Subset->MainDictionary) {
        TDictFindOptions request = PrepareFindOptions(stem, true, true);
        found = Subset->MainDictionary->Find(request);
    }
    if (!found) return false;
    const QString written = Text.mid(stem.size());
    TBeforeAfter& r = WordList->GetBeforeAfter(index);
    const QString after = r.After;
    r.After = u" "_s;
    const int oldEnd = EndPos;
    EndPos = StartPos + int(stem.size());
    SourceToken = stem;
    const int anchor = setTextKeepingParts(stem);
    WordList->AddWordAfter(anchor, u"es"_s, QString(), after, written, false, StartPos + int(stem.size()),
                           oldEnd, {});
    return true;
}

void TExprWordDe::DeleteDuplicateMeanings() {
    const bool tracing = TracingChoices();
    // Drops reading k; under a step trace the rule line names it as the pruning does.
    const auto drop = [&](int k, QStringView why) {
        if (tracing) {
            const TMeaning& m = Meanings.GetItem(k);
            TraceChoice(u"DeleteDuplicateMeanings",
                        u"reading "_s + QString::number(k) + u" \""_s + m.Entry.Headword + u"\" c"_s +
                            QString::number(ClassCode(m.WordClass)) + u" dropped: "_s + why.toString());
        }
        Meanings.Delete(k);
    };
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        for (int j = i + 1; j < Meanings.GetCount(); ++j) {
            const TMeaning& a = Meanings.GetItem(i);
            const TMeaning& b = Meanings.GetItem(j);
            if (a.DictionaryKind != b.DictionaryKind || a.EntryIndex != b.EntryIndex ||
                a.WordClass != b.WordClass || a.Priority == b.Priority)
                continue;
            if (a.Priority < b.Priority) {
                drop(i, u"a later reading of the same entry and class has a higher priority");
                --i;
                break;
            }
            drop(j, u"an earlier reading of the same entry and class has a higher priority");
            --j;
        }
    }
}

void TExprWordDe::OrderMeanings() {
    if (Meanings.GetCount() < 2) return;
    // Adjacent swaps until nothing moves: a stable order.
    for (bool moved = true; moved;) {
        moved = false;
        for (int i = 0; i + 1 < Meanings.GetCount(); ++i) {
            const TMeaning& a = Meanings.GetItem(i);
            const TMeaning& b = Meanings.GetItem(i + 1);
            const bool aUser = a.HasDictionaryKind(DictKindUser);
            const bool bUser = b.HasDictionaryKind(DictKindUser);
            if ((bUser && !aUser) || (!aUser && !bUser && b.Priority > a.Priority)) {
                Meanings.Move(i + 1, i);
                moved = true;
            }
        }
    }
    bool anyFits = false;
    for (int i = 0; i < Meanings.GetCount() && !anyFits; ++i)
        anyFits = MeaningFitsProfile(i);
    if (!anyFits) return;
    // User readings that do not fit the profile go behind; the index stays after a move.
    int bound = Meanings.GetCount();
    for (int i = 0; i < bound;) {
        if (Meanings.GetItem(i).HasDictionaryKind(DictKindUser) && !MeaningFitsProfile(i)) {
            Meanings.Move(i, Meanings.GetCount());
            --bound;
        } else {
            ++i;
        }
    }
}

void TExprWordDe::FilterMeanings() {
    if (!FilterReadings()) {
        // 1.-2.
        DeleteDuplicateMeanings();
        OrderMeanings();
        // 3. A capitalised "links" may be the noun "Link".
        takeLinkReading();
        // 4.-5.
        CleanReadings();
    }
    FilterWordMarks();
}

// Steps 1, 2, 4 and 5, which read the readings, Text, the languages and the run's profile only and write
// the readings only; step 3, which reads the word's capital marks, comes only for "links": that word is
// left to FilterMeanings.
bool TExprWordDe::FilterReadings() {
    if (Text == u"links"_s) return false;
    DeleteDuplicateMeanings();
    OrderMeanings();
    CleanReadings();
    return true;
}

void TExprWordDe::takeLinkReading() {
    // The token counts as written with a capital by the marks, or by how it was written when the lookup
    // found the lower-case key without a case relaxation.
    const bool writtenCapital = SentenceStart || CapitalizedMark || UpperCaseMark ||
                                (!SourceToken.isEmpty() && std::as_const(SourceToken).front().isUpper());
    if (Text == u"links"_s && writtenCapital && Subset && Subset->MainDictionary) {
        TTransMainDictionary* main = Subset->MainDictionary.get();
        TDictFindOptions request;
        InitFindOptions(u"Link"_s, false, request);
        if (main->Find(request)) {
            if (const TTransDictionaryEntry* entry = ParsedEntry(main, request.Index)) {
                const int at = Meanings.Add();
                TMeaning& m = Meanings.GetItem(at);
                m.Entry.Assign(*entry);
                m.Entry.Headword = entry->Headword;
                m.DictionaryKind = DictKindMain;
                m.EntryIndex = request.Index;
                m.Priority = PriorityNormal;
                m.BaseForm = u"Link"_s;
                m.WordClass = ClassDeInnenPlural;
                m.Category = CatNoun;
                m.Gender = 1;
                SelectMeaning(at, false);
            }
        }
    }
}

namespace {

// The first rendering of a subentry without its code.
QString firstRendering(const TTransDictionarySubentry& sub) {
    const TTransDictionaryMeaning* meaning = sub.Meanings.Items(0);
    if (!meaning || meaning->Translations.isEmpty()) return {};
    return meaning->Translations.front().section(u'*', 0, 0).trimmed();
}

// Whether plural is the regular English plural of singular ("buildings", "boxes", "cities").
bool isEnglishPluralOf(const QString& plural, const QString& singular) {
    if (singular.isEmpty() || plural.size() <= singular.size()) return false;
    if (plural == singular + u's' || plural == singular + u"es"_s) return true;
    return singular.endsWith(u'y') && plural == singular.chopped(1) + u"ies"_s;
}

} // namespace

void TExprWordDe::CleanReadings() {
    // 4. Readings whose first subentry has no code.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        const TTransDictionarySubentry* first = std::as_const(m.Entry.Subentries).Items(0);
        if (!first || !first->Code.isEmpty()) continue;
        if (m.WordClass <= ClassNoOutput) {
            if (Text.contains(u' ')) {
                const QString head = Text.section(u' ', 0, 0);
                m.WordClass = german::GermanPrepositions().Contains(head) ? ClassDePrepositionalLocution
                                                                          : ClassDeLocution;
            } else if (!Text.isEmpty() && std::as_const(Text).front().isUpper()) {
                m.WordClass = ClassDeGuessedName;
            } else {
                m.WordClass = ClassDeAdverb;
            }
            m.Category = CategoryOfClass(m.WordClass, SourceLanguage);
        } else {
            m.Entry.Subentries.Items(0)->Code = CategoryCodeList(
                quint8(CategoryCode(CategoryOfClass(m.WordClass, SourceLanguage))),
                SourceLanguage);
        }
    }
    // 4b. A noun whose plural looks like its singular ("Gebäude", "Zimmer") may have a plural-only subentry
    // beside its own that says no more than its plural ("buildings" beside "building"): the singular noun's
    // subentry declines to that plural too, so it comes first and gives the reading its gender; "das
    // Gebäude" stays one singular group. A plural-only subentry of a sense of its own stays first ("Möbel"
    // furniture, not pieces of furniture).
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        TTransDictionarySubentries& subs = m.Entry.Subentries;
        const TTransDictionarySubentry* first = std::as_const(subs).Items(0);
        if (m.Category != CatNoun || !first ||
            GrammarCodeGender(first->Code, SourceLanguage, true) != german::GenderPluralOnly)
            continue;
        for (int k = 1; k < subs.Count(); ++k) {
            const TTransDictionarySubentry* other = std::as_const(subs).Items(k);
            const quint8 gender = GrammarCodeGender(other->Code, SourceLanguage, true);
            if (gender >= german::GenderMasculine && gender <= german::GenderNeuter &&
                CodeCategory(other->Code, SourceLanguage, true) == CatNoun) {
                if (isEnglishPluralOf(firstRendering(*first), firstRendering(*other))) subs.Move(k, 0);
                break;
            }
        }
    }
    // 5. Hidden and excluded meanings go; a locution with a capitalised word that is not prepositional is
    // a noun.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        m.Entry.DeleteHiddenMeanings();
        m.Entry.DeleteMarkedMeanings();
        if (m.Category != CatLocution) continue;
        const QStringList tokens = m.BaseForm.split(u' ', Qt::SkipEmptyParts);
        if (tokens.isEmpty() || german::GermanPrepositions().Contains(tokens.front()))
            continue;
        for (const QString& token : tokens) {
            if (token.front().isUpper()) {
                m.Category = CatNoun;
                m.WordClass = DefaultClassOf(CatNoun, SourceLanguage);
                break;
            }
        }
    }
    // The case-number digits of each reading, which step 7 gathers: they read the entry and the category
    // only, and step 6 changes neither.
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        m.CaseDigits = entryCaseDigits(m.Entry, m.Category == CatPreposition);
    }
}

void TExprWordDe::FilterWordMarks() {
    // 6. "LehrerInnen": the noun readings take the class of the double form.
    if (HasFeature(FeatInnenPlural))
        for (int i = 0; i < Meanings.GetCount(); ++i) {
            TMeaning& m = Meanings.GetItem(i);
            if (InSet(german::NounClasses(), m.WordClass)) m.WordClass = ClassDeInnenPlural;
        }
    // 7. Genders, case-number digits and comparison degrees (the word's digits gathered on the stack).
    CaseDigitBuffer caseCodes;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        if (m.Gender < 0) {
            if (german::IsNominalizedNounClass(m.WordClass))
                m.Gender = german::GenderOfNominalClass(m.WordClass);
            else if (const TTransDictionarySubentry* first = std::as_const(m.Entry.Subentries).Items(0)) {
                thread_local TCodeAnswers<quint8> genders;
                const int g = genders.Get(first->Code, SourceLanguage,
                                          [&] { return GrammarCodeGender(first->Code, SourceLanguage, true); });
                if (g != NoGender) m.Gender = g;
            }
            if (m.Gender < 0 && m.Category == CatNoun) m.Gender = 255;
        }
        if (m.Gender >= 0 && m.Gender <= 255) IncludeInSet(Genders, m.Gender);
        for (QChar digit : std::as_const(m.CaseDigits))
            if (!caseCodes.contains(digit)) caseCodes.append(digit);
        if (m.Degree < 0) {
            if (InSet(german::PositiveAdjectiveClasses(), m.WordClass))
                m.Degree = 0;
            else if (InSet(german::ComparativeClasses(), m.WordClass))
                m.Degree = 1;
            else if (InSet(german::SuperlativeClasses(), m.WordClass))
                m.Degree = 2;
        }
        if (DerivedValue < 0 && m.Degree >= 0) DerivedValue = m.Degree;
    }
    CaseCodes = caseDigitText(caseCodes);
    // 8. The entries' qualifiers go to the word.
    for (int i = 0; i < Meanings.GetCount(); ++i)
        IncludeFeatures(Meanings.GetItem(i).Entry.Features);
}

void TExprWordDe::MarkVerbMeanings() {
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& m = Meanings.GetItem(i);
        const TTransDictionarySubentries& subs = m.Entry.Subentries;
        for (int s = 0; s < subs.Count(); ++s) {
            const TTransDictionarySubentry* sub = subs.Items(s);
            const QChar last = sub->Code.isEmpty() ? QChar() : sub->Code.back();
            const QString& marker = sub->Label;
            int flag = -1;
            if (last == u't' || marker == u"*t"_s)
                flag = MeaningFlagTransitive;
            else if (last == u's' || last == u'i' || last == u'v' || marker == u"*i"_s || marker == u"*s"_s)
                flag = MeaningFlagIntransitive;
            else if (last == u'R' || marker == u"*R"_s) // the dative reflexive, whatever its label
                flag = MeaningFlagReflexiveBigR;
            else if (last == u'r' || marker == u"*r"_s)
                flag = MeaningFlagReflexive;
            else if (last == u'T' || marker == u"*T"_s)
                flag = MeaningFlagTransitiveBigT;
            IncludeInSet(m.Features2, flag);
        }
        const TTransDictionarySubentry* first = subs.Items(0);
        if (first && first->Code.startsWith(u'0')) IncludeInSet(m.Features, MeaningFlagCodeZero);
    }
}

int TExprWordDe::FindMeaningOfCategory(TCategory category, bool skipUserMeanings) {
    if (CategoryCode(category) >= CategoryCount) return -1;
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        const TMeaning& m = Meanings.GetItem(i);
        if (skipUserMeanings && m.HasDictionaryKind(DictKindUser)) continue;
        if (m.WordClass <= ClassNoOutput) continue;
        if (InSet(WordTypeFeatures(quint16(qMin(ClassCode(m.WordClass), 0xFFFF)), SourceLanguage), category))
            return i;
    }
    return -1;
}

bool TExprWordDe::IsFirstNameEntry() {
    if (Meanings.GetCount() == 0) return false;
    const TTransDictionarySubentry* sub = std::as_const(Meanings.GetItem(0).Entry.Subentries).Items(0);
    if (!sub || sub->Meanings.Count() == 0) return false;
    const TTransDictionaryMeaning* meaning = sub->Meanings.Items(0);
    // Both notes hold an "ę", which the context pieces keep when they are joined into the notes: most
    // readings have none and are answered without joining them.
    bool ogonek = false;
    for (int i = 0; i < meaning->Count() && !ogonek; ++i)
        ogonek = textmatch::hasChar(meaning->Prefixes.at(i), u'ę') ||
                 textmatch::hasChar(meaning->Suffixes.at(i), u'ę');
    if (!ogonek) return false;
    const QString notes = meaning->ContextText();
    return notes.contains(u"imię męskie"_s) || notes.contains(u"imię żeńskie"_s);
}

} // namespace wf
