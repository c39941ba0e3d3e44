// The current candidate of a word and its output text: selection, rendering with the source's capitals,
// the stored output text and the queries rules make of the main rendering.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/rules/article_rules.h"
#include "dictionary/rules/numeral_rules.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_primitives.h"
#include "foundation/text/text_scanning.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// An empty text, or one that opens with a digit, a bracket or a capital, gives false, so the
// casing steps of GetTranslationText leave it as it is.
bool startsWithLowerLetter(const QString& text) {
    return !text.isEmpty() && text.at(0).isLetter() && text.at(0).isLower();
}

// Turns NoGender into -1, so that the test gender >= 0 in SelectTranslation means that a gender
// was really found.
int genderOrNone(int gender) {
    return gender == NoGender ? -1 : gender;
}

} // namespace

// Picks the subentry to read for a reading. FindSubentry is asked first, once more with 1 as its
// third argument when secondTry is set. If its answer lies outside the entry, the reading's own
// SubentryIndex is used, then subentry 0. The result is -1 only for a bad reading index or an
// entry without subentries, so any other result is a valid index.
int TBaseExprWord::querySubentry(int reading, bool secondTry) {
    if (reading < 0 || reading >= Meanings.GetCount()) return -1;
    int sub = FindSubentry(reading, true, 0, 1);
    if (sub < 0 && secondTry) sub = FindSubentry(reading, true, 1, 1);
    const TMeaning& meaning = Meanings.GetItem(reading);
    const int count = meaning.Entry.Subentries.Count();
    if (sub >= 0 && sub < count) return sub;
    if (meaning.SubentryIndex >= 0 && meaning.SubentryIndex < count) return meaning.SubentryIndex;
    return count > 0 ? 0 : -1;
}

// Null when the reading has no subentry or the collection reports failure. The result is taken
// from the front of WorkList right after collecting, and both callers finish with it before they
// ask for the next reading.
const TTransDictionaryMeaning* TBaseExprWord::firstCollected(int reading, bool secondTry,
                                                             bool excludeFlagged) {
    const int sub = querySubentry(reading, secondTry);
    if (sub < 0 || !CollectTranslations(reading, sub, excludeFlagged, false, false, false)) return nullptr;
    return WorkList.front();
}

// Makes a candidate current: its Info is copied into TranslationInfo, and a group head also passes
// the number and gender of its rendering to the group. An index outside the list deselects:
// CurrentTranslation becomes -1 and of TranslationInfo only the first byte is cleared. The change
// callback runs in both cases.
void TBaseExprWord::SelectTranslation(int candidate) {
    TranslationInfo.Bytes[0] = 0;
    if (candidate >= 0 && candidate < Translations.GetCount()) {
        CurrentTranslation = candidate;
        const TTranslation& chosen = Translations.GetItem(candidate);
        TranslationInfo = chosen.Info;
        if (HasFeature(FeatGroupHead)) {
            TBaseExprGroup* group = GetGroup();
            // The number and gender the head's rendering gives its group ("Haus *.." neuter singular).
            int number = -1;
            int gender = -1;
            if (TargetLanguage == LanguagePolish) {
                QString text;
                QString code;
                for (const QString& line : chosen.Words) {
                    // The first line that yields a number or a gender decides, and later lines are
                    // not read.
                    if (number > 0 || gender >= 0) break;
                    SplitAtStarMark(line, text, code, true);
                    text = text.trimmed();
                    code = code.trimmed();
                    if (!code.isEmpty() && code != u"51"_s) {
                        // A verb ends the scan. Number is still -1 here, so the group is written
                        // only if TargetGender was already 4; with any other value nothing reaches
                        // it.
                        if (CodeCategory(code, TargetLanguage, false) == CatVerb) {
                            if (TargetGender == 4) gender = 4;
                            break;
                        }
                        GrammarCodeGenderNumber(code, quint8(TargetLanguage), false, gender, number);
                        // This branch is also reached with code 51, not just with an empty code,
                        // so a listed word carrying that code still counts as number 1, gender 4.
                        gender = genderOrNone(gender);
                    } else if (IsWordInTagList(text, u"<wszystko><nic><to><tamto><co><wszystko to>"_tags, false,
                                               false)) {
                        number = 1;
                        gender = 4;
                    }
                }
            } else {
                number = 0;
                const bool german = TargetLanguage == LanguageGerman;
                // Unlike the Polish loop this one has no early exit, so a value set by a later
                // line replaces that of an earlier one.
                for (const QString& line : chosen.Words) {
                    // The text before " *" and the code after it, trimmed, read in place.
                    const qsizetype star = FindText(line, u" *");
                    const QStringView text =
                        (star < 0 ? QStringView(line) : QStringView(line).first(star)).trimmed();
                    // The 2 skips the blank and the star: in "wir *60a" the star mark is found at
                    // 3, the text is "wir" and the code starts at 5. Both views point into line
                    // and are valid only within this pass.
                    const QStringView code =
                        star < 0 ? QStringView() : QStringView(line).sliced(star + 2).trimmed();
                    // For these pronouns only the number is set. "sie" needs code 60b and "ihr"
                    // needs 60a to count as plural, while "wir" counts with any code or none.
                    if (german && (text == u"wir" || ((text == u"sie" || text == u"Sie") && code == u"60b") ||
                                   ((text == u"ihr" || text == u"Ihr") && code == u"60a"))) {
                        number = 2;
                    } else if (german && !code.isEmpty() &&
                               CodeCategory(code, TargetLanguage, false) == CatVerb &&
                               GetTargetFormCode() == 50) {
                        gender = 3;
                    } else if (!code.isEmpty()) {
                        GrammarCodeGenderNumber(code, quint8(TargetLanguage), false, gender, number);
                        gender = genderOrNone(gender);
                    }
                }
            }
            if (group && (number > 0 || gender >= 0)) {
                // Only a 2 found in the rendering is taken over. Otherwise the word's own number
                // stands, unless it has FeatPluralNounReading: a found 1 with TargetNumber 2 gives
                // 2 without that feature and 1 with it.
                const int renderedNumber =
                    number == 2 ? 2 : (HasFeature(FeatPluralNounReading) ? 1 : TargetNumber);
                // A first or last name keeps the gender it already has, whatever the code of its
                // rendering says. The word's own gender also serves when the rendering gave only a
                // number.
                const int renderedGender =
                    ((HasFeature(FeatFirstName) || HasFeature(FeatLastName)) && TargetGender >= 0) ||
                            gender < 0
                        ? TargetGender
                        : gender;
                // A Polish head writes the values its group wants in the target.
                if (TargetLanguage == LanguagePolish) {
                    group->TargetNumber = renderedNumber;
                    group->TargetGender = renderedGender;
                } else {
                    group->RenderedNumber = renderedNumber;
                    group->RenderedGender = renderedGender;
                }
            }
            // The number form is worked out only inside a real noun group, and for a split word
            // only at its last part. Ordinals, dates, years and the other listed features are left
            // out.
            if (TargetLanguage == LanguagePolish && group &&
                (Category == CatAdverb || Category == CatNumeral || HasFeature(FeatNumeralMark)) &&
                WordList && WordList->IsRealGroup(group) && group->GroupType == GroupTypeNoun &&
                !HasAnyFeature(FeatureSetOf(
                    {FeatOrdinal, FeatNumberWithDot, FeatDate, FeatYear, FeatNoPolishNumberForm})) &&
                (!HasFeature(FeatSplitPart) || HasFeature(FeatSplitLastPart))) {
                // A value of -1 means the word has no number of its own, so the number is read
                // from the rendering's text instead. When the value is known, joined stays empty
                // and the form rests on the value alone.
                double value = GetNumberValue();
                QString joined;
                if (value == -1) {
                    joined = chosen.GetText().trimmed();
                    value = ParseNumberText(joined, LanguagePolish, -1);
                }
                NumberFormClass = PolishNumberForm(joined, value);
            }
        }
    } else {
        CurrentTranslation = -1;
    }
    // InCallback keeps the handler from being entered again: if it selects another candidate of
    // this word, the selection takes effect but raises no second call.
    if (OnTranslationChange && !InCallback) {
        InCallback = 1;
        OnTranslationChange(this, GetIndex());
        InCallback = 0;
    }
}

QString TBaseExprWord::GetTranslationDisplayText(int candidate) const {
    const TTranslation* t = Translations.At(candidate);
    return t ? t->DisplayText : QString();
}

// Builds the full output text from the inside out: generated text, Prefix and Suffix, article,
// PreText, group prefix and suffix, and last the word in brackets. Besides filling text it updates
// GroupPrefix and GroupSuffix, or WordsBefore and WordsAfter for a word without output, so it is
// not a pure query.
void TBaseExprWord::GetTranslationText(int candidate, QString& text) {
    const int index = GetIndex();
    if (WordList && index >= 0) {
        QString before;
        QString after;
        WordList->GetGroupPrefixSuffix(index, before, after);
        if (ProducesOutput) {
            // Nearly every word has none, before and after: a null text is not assigned over a null one.
            if (!GroupPrefix.isNull() || !before.isNull()) GroupPrefix = before;
            if (!GroupSuffix.isNull() || !after.isNull()) GroupSuffix = after;
        } else {
            // A word without output hands the group's texts on through WordsBefore and WordsAfter.
            // They are filled only while empty, so repeated calls do not pile up the same words.
            if (WordsBefore.isEmpty() && !before.isEmpty()) WordsBefore = before + u' ';
            if (WordsAfter.isEmpty() && !after.isEmpty()) WordsAfter = u' ' + after;
        }
    }
    if (!ProducesOutput) {
        text = Text == u"-"_s && HasFeature(FeatSplitPart) && !HasFeature(FeatJoinedCompoundPart) ? u" "_s
                                                                                                  : QString();
        return;
    }
    // A word that stands in a list is generated through the list; one outside it uses its own
    // overload with one argument.
    const auto generate = [&](int n) {
        return WordList && index >= 0 ? WordList->GenerateWord(index, n) : GetTranslationText(n);
    };
    const TWorkMode mode = WorkModeOf(Settings());
    QString article;
    if (Translations.GetCount() == 0) {
        text = generate(0);
    } else if (IsKeepAllMode(mode) || mode == WorkModeMostProbable || mode == WorkModeMostProbableZones) {
        // These modes show only the asked candidate. Its article comes from that candidate's own
        // Info, since it need not be the selected one; an index outside the list leaves the
        // article empty.
        text = generate(candidate);
        if (const TTranslation* t = Translations.At(candidate)) article = t->Info.ArticleText;
    } else if (Translations.GetCount() == 1) {
        // One candidate: its text alone.
        text = generate(0);
        article = TranslationInfo.ArticleText;
    } else {
        // Every candidate, the asked one first, each text once.
        QStringList texts;
        texts.reserve(Translations.GetCount());
        // An index outside the list falls back to candidate 0, so texts has an entry before
        // texts.first() is read below.
        const int first = Translations.At(candidate) ? candidate : 0;
        texts.append(generate(first));
        for (int n = 0; n < Translations.GetCount(); ++n) {
            if (n == first) continue;
            const QString next = generate(n);
            // The source word itself, left untranslated by another reading ("Vienna {Wien}"), is no second
            // meaning beside a translation.
            if (next.trimmed().compare(Text, Qt::CaseInsensitive) == 0 &&
                texts.first().trimmed().compare(Text, Qt::CaseInsensitive) != 0)
                continue;
            if (!texts.contains(next)) texts.append(next);
        }
        text = texts.first();
        // The texts "house", "home", "house", "building" become "house {home, building}": the
        // repeat was dropped above, and a single text gets no braces.
        if (texts.size() > 1) {
            text += u" {"_s;
            for (qsizetype k = 1; k < texts.size(); ++k) {
                if (k > 1) text += u", "_s;
                text += texts.at(k);
            }
            text += u'}';
        }
        article = TranslationInfo.ArticleText;
    }
    // The blank after the article (none after an elided one: "l'") is written when the article is put in.
    bool articleBlank = false;
    if (!article.isEmpty()) {
        // An article the text already starts with (a pronoun heading its group is its own article; the
        // text may carry the capital of the sentence start) is not written twice.
        QStringView firstWord;
        // Takes the first word without splitting the whole text. It is a view into text, so the
        // article must be settled before Prefix or anything else changes text.
        for (const QStringView token : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
            firstWord = token;
            break;
        }
        if (article.compare(firstWord, Qt::CaseInsensitive) != 0) {
            article = ItalianSpanishArticle(article, firstWord, TargetLanguage);
            articleBlank = !article.endsWith(u'\'');
        } else {
            article.clear();
        }
    }
    if (!Prefix.isEmpty())
        text = (Prefix.endsWith(u' ') || Prefix.endsWith(u'-') ? Prefix : Prefix + u' ') + text;
    if (!Suffix.isEmpty())
        text += Suffix.startsWith(u' ') || Suffix.startsWith(u'-') ? Suffix : u' ' + Suffix;
    // Chinese and Japanese writing has no capitals, so both casing steps are skipped for them.
    const bool casing = TargetLanguage != LanguageChinese && TargetLanguage != LanguageJapanese;
    // Runs before the article is put in, so the title capital falls on the word and not on its
    // article. The article can still get the sentence capital further down.
    if (casing && TitleCaseMark && startsWithLowerLetter(text))
        text = ApplyCasePattern(
            text, CasePatternFromFlags(SentenceStart && WordsBefore.isEmpty(), UpperCaseMark, true), false);
    if (!article.isEmpty()) {
        QString joined;
        joined.reserve(article.size() + 1 + text.size());
        joined.append(article);
        if (articleBlank) joined.append(u' ');
        joined.append(text);
        text = std::move(joined);
    }
    if (!PreText.isEmpty()) text = PreText + u' ' + text;
    if (!GroupPrefix.isEmpty()) text = GroupPrefix + u' ' + text;
    if (!GroupSuffix.isEmpty()) text += u' ' + GroupSuffix;
    // Comes after all the affixes, so that the capital lands on the first word actually written:
    // "the House" at a sentence start becomes "The House". If WordsBefore is filled, those words
    // come first and this text gets no sentence capital. The bracketed word is added later and
    // keeps the casing of its own rendering.
    if (casing) {
        if (UpperCaseMark)
            text = text.toUpper();
        else if (SentenceStart && startsWithLowerLetter(text) && WordsBefore.isEmpty())
            text = CapitalizeText(text, false);
    }
    // The word in brackets is rendered without brackets of its own, so that two words naming each other
    // cannot recurse.
    static thread_local bool inBrackets = false;
    if (ParenthesisWord >= 0 && WordList && ParenthesisWord != index && !inBrackets) {
        if (TBaseExprWord* other = WordList->WordAt(ParenthesisWord)) {
            QString inner;
            inBrackets = true;
            other->GetCurrentTranslationText(inner);
            inBrackets = false;
            text += u" ("_s + inner + u')';
        }
    }
}

// Stores the rendering of the current candidate. For the four target languages tested, one Polish
// special letter in it is enough to mark the output as Polish; otherwise OutputLanguage keeps its
// value.
void TBaseExprWord::StoreTranslationText() {
    GetCurrentTranslationText(OutputText);
    if (SourceLanguage == LanguagePolish &&
        (TargetLanguage == LanguageEnglish || TargetLanguage == LanguageGerman ||
         TargetLanguage == LanguageFrench || TargetLanguage == LanguageSpanish)) {
        const QString& special = LangConsts(LanguagePolish).SpecialLetters;
        for (const QChar c : OutputText)
            if (special.contains(c)) {
                OutputLanguage = LanguagePolish;
                break;
            }
    }
}

// Finds one plain rendering without article or casing, trying the fixed rendering, the collected
// translations, the raw dictionary entry and finally Text. Pass text in empty: it is overwritten
// only when something is found, and an old value would be taken for a result.
void TBaseExprWord::GetMainTranslation(bool stopAtFirst, QString& text) {
    if (!ProducesOutput) {
        text.clear();
        return;
    }
    const auto translationsOf = [](const TTransDictionaryMeaning& meaning) {
        // Mostly one translation: it is the text as it stands, with no list to join.
        const QString* single = nullptr;
        // Counts the texts that are not empty and remembers the first. The texts "", "in", "Bezug"
        // give 2 and are joined as "in Bezug"; with just one filled text it is returned directly.
        int filled = 0;
        for (const QString& t : meaning.Translations)
            if (!t.isEmpty() && filled++ == 0) single = &t;
        if (filled <= 1) return single ? *single : QString();
        QStringList words;
        for (const QString& t : meaning.Translations)
            if (!t.isEmpty()) words << t;
        return words.join(u' ');
    };
    if (Translate) {
        if (!FixedRendering.isEmpty()) {
            text = FixedRendering;
        } else {
            for (int i = 0; i < Meanings.GetCount(); ++i) {
                if (Meanings.GetItem(i).DictionaryKind == DictKindUser) continue;
                const TTransDictionaryMeaning* meaning = firstCollected(i, false, true);
                const QString found = meaning ? translationsOf(*meaning) : QString();
                if (!found.isEmpty()) {
                    text = found;
                    break;
                }
                // With stopAtFirst the first reading outside the user dictionary decides alone. If
                // it yields nothing, text stays as it came in and the fallbacks below are not
                // tried.
                if (stopAtFirst) return;
            }
        }
    } else {
        text = SurfaceText.isEmpty() ? Text : SurfaceText;
    }
    if (!text.isEmpty()) return;
    // The fallback reads the first meaning of the first subentry straight from the entry, so it
    // can find a text where the collection above gave none.
    for (int i = 0; i < Meanings.GetCount() && text.isEmpty(); ++i) {
        const TMeaning& reading = Meanings.GetItem(i);
        if (reading.DictionaryKind == DictKindUser) continue;
        const TTransDictionarySubentry* sub = reading.Entry.Subentries.Items(0);
        if (sub && sub->Meanings.Count() > 0) text = translationsOf(*sub->Meanings.Items(0));
    }
    if (text.isEmpty()) text = Text;
}

// Returns the first translation note whose category is in the set, going through the readings in
// order; code is empty when none fits. Member 30 in the set stands for every category.
void TBaseExprWord::GetTranslationWithCode(bool keepMark, const TCategorySet& categories, QString& code,
                                           bool cutAtMarks) {
    code.clear();
    const bool every = InSet(categories, 30);
    for (int i = 0; i < Meanings.GetCount() && code.isEmpty(); ++i) {
        if (Meanings.GetItem(i).DictionaryKind == DictKindUser) continue;
        // Only for an English source may the subentry search make its second try.
        const TTransDictionaryMeaning* meaning = firstCollected(i, SourceLanguage == LanguageEnglish, true);
        if (!meaning) continue;
        for (int k = 0; k < meaning->Count(); ++k) {
            const QString note = meaning->GetNote(k);
            if (note.isEmpty()) continue;
            const QString bare = meaning->GetNoteText(k);
            if (every || InSet(categories, CodeCategory(bare, TargetLanguage, false))) {
                // The category is judged on the bare note either way; keepMark decides only which
                // form is returned.
                code = keepMark ? note : bare;
                break;
            }
        }
        // With English as target only the first reading that yields a meaning is examined, even if
        // none of its notes fits. Readings skipped above do not count.
        if (TargetLanguage == LanguageEnglish) break;
    }
    if (cutAtMarks) {
        // Keeps what stands before the first of the three marks: "m/f" becomes "m", and a code
        // that opens with a mark becomes empty.
        for (qsizetype p = 0; p < code.size(); ++p)
            if (code.at(p) == u'†' || code.at(p) == u'‡' || code.at(p) == u'/') {
                code.truncate(p);
                break;
            }
    }
}

} // namespace wf
