// Building a word's candidate renderings from the dictionary meanings of its chosen subentries, the
// target-specific edits of their lines, and the renderings a rule puts in.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/closed_word_lists.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/lookup/trans_dictionary.h"
#include "dictionary/rules/numeral_rules.h"
#include "dictionary/sets/dictionaries_subset.h"
#include "engine/words/base_expr_word.h"
#include "foundation/language/app_lang_consts.h"
#include "foundation/language/language_table.h"
#include "foundation/language/recognisers.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/accent_folding.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/tag_list.h"
#include "foundation/text/text_lists.h"
#include "foundation/text/text_match.h"
#include "foundation/text/text_primitives.h"
#include "foundation/text/text_scanning.h"

#include <array>
#include <memory>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The text and the grammar code of a line "text *code".
void splitLine(const QString& line, QString& text, QString& code) {
    SplitAtStarMark(line, text, code, true);
    text = text.trimmed();
    code = code.trimmed();
}

// IsWordInTagList(word, list, true, false) for the language's list of words kept to one translation: a
// long list read from the settings and asked about every word built, prepared once per thread for as long
// as it is the same text.
bool isSingleTranslationWord(QStringView word, const QString& list) {
    struct Prepared {
        QString text; // shares the list's data: while it is held, the same data means the same list
        std::unique_ptr<TTagList> items;
    };
    thread_local Prepared prepared;
    if (!prepared.items || prepared.text.constData() != list.constData() ||
        prepared.text.size() != list.size()) {
        prepared.items.reset();
        prepared.text = list;
        prepared.items = std::make_unique<TTagList>(prepared.text);
    }
    return prepared.items->Contains(word, true, false);
}

// The German participle-like classes that are also a finite form.
bool isSeparableClass(TWordClass wordClass) {
    return wordClass == ClassDeParticipleOrTForm || wordClass == ClassDeParticipleOrIhr ||
           wordClass == ClassDeInfinitiveOrParticiple || wordClass == ClassDeParticipleOrPastPlural ||
           wordClass == ClassDeParticipleOrPastSubjunctive;
}

bool hasTranslationWords(const TTransDictionaryMeaning& meaning) {
    for (const QString& t : meaning.Translations)
        if (!t.trimmed().isEmpty()) return true;
    return false;
}

// The prepositions of each target language indexed: the first word of every rendering of every word is
// tested. The lists keep their texts; made once, never destroyed (worker threads may ask until the end).
struct TPrepositionIndexes {
    std::array<QString, LanguageCount> Texts;
    std::array<std::unique_ptr<TTagList>, LanguageCount> Lists;
};

const TTagList& preparedPrepositionList(int language) {
    static const TPrepositionIndexes* indexes = [] {
        auto* made = new TPrepositionIndexes;
        for (int l = 0; l < LanguageCount; ++l) {
            made->Texts[size_t(l)] = PrepositionList(quint8(l), false);
            made->Lists[size_t(l)] = std::make_unique<TTagList>(made->Texts[size_t(l)]);
        }
        return made;
    }();
    return *indexes->Lists[size_t(language)];
}

} // namespace

void TBaseExprWord::TraceBuiltChoice(QStringView function, QStringView source, int reading, int subentry) {
    if (Translations.GetCount() == 0) {
        TraceChoice(function, u"no rendering: the word is guessed"_s);
        return;
    }
    TTranslation& t = Translations.GetItem(0);
    QString text = u'"' + (t.FixedText.isEmpty() ? t.Words.join(u" / "_s) : t.FixedText) + u"\" <- "_s;
    if (reading < 0) reading = t.ReadingIndex;
    if (!source.isEmpty()) {
        text += source.toString();
    } else if (reading >= 0 && reading < Meanings.GetCount()) {
        TMeaning& m = Meanings.GetItem(reading);
        text += u"reading "_s + QString::number(reading) + u" \""_s + m.Entry.Headword + u"\" c"_s +
                QString::number(ClassCode(m.WordClass)) + u" subentry "_s +
                QString::number(subentry >= 0 ? subentry : qMax(m.SubentryIndex, 0));
        if (!t.DisplayText.isEmpty()) text += u" context \""_s + t.DisplayText + u'"';
    }
    if (Translations.GetCount() > 1)
        text += u" (of "_s + QString::number(Translations.GetCount()) + u" candidates)"_s;
    TraceChoice(function, text);
}

void TBaseExprWord::StripTargetCodes() {
    const bool germanTarget = TargetLanguage == LanguageGerman;
    const bool germanToPolish = SourceLanguage == LanguageGerman && TargetLanguage == LanguagePolish;
    if (!germanTarget && !germanToPolish) return;
    // The slots are read in place: a slot past the end of its list reads as empty.
    static const QString none;
    const auto slot = [](const QStringList& list, int k) -> const QString& {
        return k >= 0 && k < list.size() ? list.at(k) : none;
    };
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TTransDictionarySubentries& subs = Meanings.GetItem(i).Entry.Subentries;
        for (int s = 0; s < subs.Count(); ++s) {
            // Read in place; a meaning whose note goes is made the reading's own first (the entry may share
            // it with the dictionary's copy).
            const TTransDictionarySubentry* sub = std::as_const(subs).Items(s);
            // The subentry's class, found when a rendering first needs it (most have no code to strip).
            TCategory knownCategory = CatNone;
            bool categoryKnown = false;
            const auto subentryCategory = [&] {
                if (!categoryKnown) {
                    knownCategory = SubentryCategory(*sub, SourceLanguage);
                    categoryKnown = true;
                }
                return knownCategory;
            };
            for (int m = 0; m < sub->Meanings.Count(); ++m) {
                const TTransDictionaryMeaning* meaning = sub->Meanings.Items(m);
                const auto clearNote = [&](int k) {
                    // A null note stays null: nothing to write.
                    if (k < meaning->Notes.size() && meaning->Notes.at(k).isNull()) return;
                    TTransDictionarySubentry* own = subs.Items(s);
                    sub = own;
                    TTransDictionaryMeaning* ownMeaning = own->Meanings.Items(m);
                    meaning = ownMeaning;
                    ownMeaning->SetNote(k, QString());
                };
                // A rendering a rule gave keeps the code the rule chose ("meist *75" for "most of"). A
                // meaning as the parser made it tells whether it has a note to look at.
                if (germanTarget && (meaning->EnginePreferred || meaning->NoCode7Or8Notes)) continue;
                // For a German target a rendering past the last note has none to strip: the scan ends there.
                for (int k = 0; k < meaning->Count() && (!germanTarget || k < meaning->Notes.size()); ++k) {
                    const QString& translation = slot(meaning->Translations, k);
                    if (germanTarget) {
                        // Only a code that begins with "7" or "8" once cleaned is asked about (the cleaning
                        // drops a leading '*' or '@' and every 'đ'). Most notes are other codes, or none:
                        // they are passed over without the cleaning.
                        const QString& note = slot(meaning->Notes, k);
                        if (!TTransDictionaryMeaning::IsCode7Or8Note(note)) continue;
                        // The note's code, cleaned in place (a copy only where a 'đ' has to go).
                        QString storage;
                        const QStringView code = CleanGrammarCodeView(note, quint8(TargetLanguage), true, false,
                                                                      false, false, storage);
                        const bool adjectiveCode = code.startsWith(u'7');
                        if (!adjectiveCode && code != u"8") continue;
                        const QString& first = slot(meaning->Translations, 0);
                        bool remove;
                        const TCategory category = subentryCategory();
                        // An ordinal ("third", code 455) is declined as the adjective it renders.
                        const bool ordinal = category == CatDeterminer && sub->Code == u"455"_s;
                        if (category != CatNoun && category != CatAdjective && category != CatNumeral &&
                            !ordinal)
                            remove = true;
                        else if (adjectiveCode)
                            remove = false;
                        else
                            remove =
                                !(translation.endsWith(u"er"_s) || translation.endsWith(u"e"_s) ||
                                  translation.endsWith(u"es"_s) || translation.endsWith(u"en"_s)) ||
                                (k > 0 && (first == u"den"_s || first == u"dem"_s || first == u"des"_s)) ||
                                (translation.endsWith(u"en"_s, Qt::CaseInsensitive) && first != u"die"_s);
                        if (remove) clearNote(k);
                    } else if ((subentryCategory() == CatVerb && translation == u"się"_s) ||
                               subentryCategory() == CatAdverb) {
                        clearNote(k);
                    }
                }
            }
        }
    }
}

void TBaseExprWord::AdjustTranslationList(QStringList& lines) {
    const bool polish = TargetLanguage == LanguagePolish;
    const bool russian = TargetLanguage == LanguageRussian;
    QString text;
    QString code;
    if (polish && HasFeature(FeatPolishCollectiveNumeral)) {
        for (int k = int(lines.size()) - 1; k >= 0; --k) {
            splitLine(lines[k], text, code);
            const QString numeral = PolishCollectiveNumeral(text);
            if (!numeral.isEmpty()) lines[k] = numeral + u" *53"_s;
        }
    }
    if (polish && HasFeature(FeatPolishOrdinal)) {
        double previous = -1;
        for (int k = int(lines.size()) - 1; k >= 0; --k) {
            if (previous >= 10) break;
            splitLine(lines[k], text, code);
            const double value = ParseNumberText(text, LanguagePolish, -1);
            if (value < 0 || (previous > 0 && value >= 100)) break;
            const QString ordinal = PolishOrdinalOfCardinal(text);
            if (ordinal.isEmpty()) break;
            lines[k] = ordinal + u" *5"_s;
            previous = value;
        }
    }
    if ((polish || russian) && HasEntryOption(EntryOptionReflexive) && !lines.isEmpty()) {
        bool reflexive = false;
        int firstVerb = -1;
        for (int k = 0; k < lines.size(); ++k) {
            splitLine(lines[k], text, code);
            if (polish ? text == u"się"_s : (text.endsWith(u"sâ"_s) || text.endsWith(u"s'"_s)))
                reflexive = true;
            if (firstVerb < 0 && !code.isEmpty() &&
                CodeCategory(code, TargetLanguage, false) == CatVerb)
                firstVerb = k;
        }
        if (!reflexive) {
            if (polish) {
                lines.insert(firstVerb >= 0 ? firstVerb + 1 : lines.size(), u"się"_s);
            } else if (firstVerb >= 0) {
                splitLine(lines[firstVerb], text, code);
                lines[firstVerb] = text + u"sâ"_s + (code.isEmpty() ? QString() : u" *"_s + code);
            } else {
                lines.append(u"sebâ"_s);
            }
        }
    }
    if (SourceLanguage == LanguageRussian && polish && !Settings().RuSovetskijRadziecki) {
        for (QString& line : lines) {
            if (line.toLower() == u"radziecki *5"_s) {
                splitLine(line, text, code);
                line = ApplyCasePattern(u"sowiecki"_s, GetCasePattern(text), false) + u" *5"_s;
            } else if (line == u"ZSRR"_s) {
                line = u"ZSRS"_s;
            }
        }
    }
    if (russian && (HasFeature(FeatRussianDropByt) || HasFeature(FeatRussianEst)) && lines.size() > 1 &&
        lines.first() == u"byt' *5"_s) {
        if (HasFeature(FeatRussianDropByt))
            lines.removeFirst();
        else
            lines.first() = u"est'"_s;
    }
    if (polish && HasFeature(FeatPolishLanguageAdverb) && lines.size() == 1 &&
        (lines.first().endsWith(u"ski *5"_s) || lines.first().endsWith(u"cki *5"_s))) {
        lines.first() = lines.first().chopped(4) + u'u';
        lines.prepend(u"po"_s);
    }
    if (SourceLanguage == LanguageGerman && HasFeature(FeatInnenPlural)) {
        if (polish)
            lines << u"("_s << u"kobiety *41"_s << u"i *76"_s << u"mężczyźni *40"_s << u")"_s;
        else if (TargetLanguage == LanguageEnglish)
            lines << u"("_s << u"men *0"_s << u"and *52"_s << u"women *0"_s << u")"_s;
    }
}

void TBaseExprWord::BuildTranslations() {
    StripTargetCodes();
    Translations.Clear();
    const TWorkMode mode = WorkModeOf(Settings());
    const bool keepAll = IsKeepAllMode(mode);
    const bool mode910 = mode == WorkModeMostProbable || mode == WorkModeMostProbableZones;
    const bool tierComplete = Meanings.GetCount() <= 1 && Settings().SencondMeaning;
    const bool germanVariants = SourceLanguage == LanguageGerman && IsVariantMode(mode);
    const quint8 savedGuessed = Guessed;
    Guessed = 0;
    CurrentTranslation = -1;
    TranslationsBuilt = 0;
    if (WordClass == ClassNoOutput) ProducesOutput = 0;
    if (germanVariants && (HasFeature(FeatHaveOfPerfect) || HasFeature(FeatBeOfProgressive)))
        ProducesOutput = 1;

    if (!ProducesOutput) {
        Translations.Add();
        if (TracingChoices()) TraceChoice(u"BuildTranslations", u"writes nothing"_s);
        return;
    }
    // Where the candidates come from, for the trace (empty: the readings).
    QStringView source;
    if (!FixedRendering.isEmpty()) {
        TTranslation& t = Translations.GetItem(Translations.Add());
        if (ContainsText(FixedRendering, u" *"))
            t.Words = QStringList{FixedRendering};
        else
            t.FixedText = FixedRendering;
        Guessed = savedGuessed;
        source = u"the rendering the analysis fixed";
    } else if (!Translate) {
        Translations.GetItem(Translations.Add()).FixedText = SurfaceText.isEmpty() ? Text : SurfaceText;
        source = u"not translated: the word as written";
    } else {
        const auto addFromWorkList = [&](int reading) {
            const TMeaning& source = Meanings.GetItem(reading);
            for (const TTransDictionaryMeaning* m : WorkList) {
                TTranslation& t = Translations.GetItem(Translations.Add());
                t.Info.TargetNumberCode = source.TargetNumberCode;
                t.Info.TargetGenderCode = source.TargetGenderCode;
                t.Info.TargetFormCode = source.TargetFormCode;
                t.Info.TargetCaseCode = source.TargetCaseCode;
                t.Info.DeclensionState = source.DeclensionState;
                t.Info.ExtraCode = source.ExtraCode;
                t.Info.Flags = m->Features;
                t.Info.Bytes[1] = m->AlternativeA ? 1 : 0;
                t.Words.reserve(m->Count());
                for (int k = 0; k < m->Count(); ++k)
                    t.Words.append(m->GetTranslationWithNote(k));
                t.DisplayText = m->ContextText();
                t.ReadingIndex = reading;
                if (germanVariants && SeparableMark > 0 && isSeparableClass(source.WordClass)) {
                    TTranslation& doubled = Translations.GetItem(Translations.Add());
                    const TTranslation& original = Translations.GetItem(Translations.GetCount() - 2);
                    doubled.Words = original.Words;
                    doubled.DisplayText = original.DisplayText;
                    doubled.Info.Bytes[1] = original.Info.Bytes[1];
                    doubled.Flag = 1;
                }
            }
        };
        for (int i = 0; i < Meanings.GetCount(); ++i) {
            const int chosen = qMax(Meanings.GetItem(i).SubentryIndex, 0);
            const int second = Meanings.GetItem(i).SecondSubentryIndex;
            if (CollectTranslations(i, chosen, true, mode910, keepAll, tierComplete)) addFromWorkList(i);
            if (second >= 0 && second != chosen &&
                CollectTranslations(i, second, true, mode910, keepAll, tierComplete))
                addFromWorkList(i);
            if (keepAll) {
                const int count = Meanings.GetItem(i).Entry.Subentries.Count();
                for (int s = 0; s < count; ++s)
                    if (s != chosen && s != second &&
                        CollectTranslations(i, s, true, mode910, keepAll, tierComplete))
                        addFromWorkList(i);
            }
        }
        WorkList.clear();
    }

    // Candidates without any text go.
    for (int n = Translations.GetCount() - 1; n >= 0; --n) {
        const TTranslation& t = Translations.GetItem(n);
        if (t.FixedText.isEmpty() && t.DisplayText.isEmpty() && t.HasNoText())
            Translations.Delete(n);
    }

    if (IsFrequentWordMode(mode) && Translations.GetCount() > 1) {
        const QString base =
            SourceLanguage == LanguageRussian ? RemoveAccents(BaseForm, LanguageRussian) : BaseForm;
        const int index = SourceLanguage;
        if (IsValidLanguageIndex(index) && !base.isEmpty() &&
            isSingleTranslationWord(base, AppLangConsts(index).SingleTranslationWords))
            while (Translations.GetCount() > 1)
                Translations.Delete(Translations.GetCount() - 1);
    }

    // Duplicates go (a single candidate has none, and needs no joined texts).
    QStringList joined;
    if (Translations.GetCount() > 1) {
        joined.reserve(Translations.GetCount());
        for (int n = 0; n < Translations.GetCount(); ++n)
            joined.append(Translations.GetItem(n).Words.join(u' ').trimmed());
    }
    for (int n = Translations.GetCount() - 1; n > 0; --n) {
        const TTranslation& later = Translations.GetItem(n);
        for (int e = 0; e < n; ++e) {
            const TTranslation& earlier = Translations.GetItem(e);
            if (earlier.Flag != later.Flag) continue;
            if ((!later.FixedText.isEmpty() && later.FixedText == earlier.FixedText) ||
                (!joined[n].isEmpty() && joined[n] == joined[e])) {
                Translations.Delete(n);
                joined.removeAt(n);
                break;
            }
        }
    }

    if (Translations.GetCount() == 0) {
        Guessed = 1;
    } else {
        // The target's prepositions by their index (the list of the language index the closed lists use).
        const int index = quint8(TargetLanguage) & 0x7F;
        const TTagList* prepositions = index < LanguageCount ? &preparedPrepositionList(index) : nullptr;
        for (int n = 0; n < Translations.GetCount(); ++n) {
            TTranslation& t = Translations.GetItem(n);
            AdjustTranslationList(t.Words);
            if (!t.Words.isEmpty() && prepositions) {
                // The first word of the last line's text (before its " *code"), read in place: once
                // trimmed, the text runs up to its first blank.
                const QStringView line = t.Words.last();
                const qsizetype star = FindText(line, u" *");
                const QStringView text = (star < 0 ? line : line.first(star)).trimmed();
                const qsizetype blank = textmatch::charIndex(text, u' ');
                const QStringView firstWord = blank < 0 ? text : text.first(blank);
                if (!firstWord.isEmpty() && prepositions->Contains(firstWord)) t.Info.Bytes[0] |= 1;
            }
        }
        TranslationsBuilt = 1;
        SelectTranslation(0);
    }

    if (TargetLanguage == LanguageGerman && IsVariantMode(mode) &&
        (HasFeature(FeatHaveOfPerfect) || HasFeature(FeatBeOfProgressive)))
        Translations.Insert(0);
    if (TracingChoices()) TraceBuiltChoice(u"BuildTranslations", source);
}

void TBaseExprWord::ReplaceTranslations(const QString& text, bool force, bool everySubentry) {
    const TParseDictionary* dictionary =
        Subset && Subset->MainDictionary ? static_cast<const TParseDictionary*>(Subset->MainDictionary.get())
                                         : nullptr;
    if (!dictionary) return;
    const QStringList renderings = text.split(u'/');
    for (int i = 0; i < Meanings.GetCount(); ++i) {
        TMeaning& reading = Meanings.GetItem(i);
        if (reading.DictionaryKind == DictKindUser) continue;
        int sub = -1;
        if (force && reading.Entry.Subentries.Count() > 0)
            sub = 0;
        else
            sub = querySubentry(i, SourceLanguage == LanguageEnglish);
        // With everySubentry the rendering holds whichever subentry is chosen later (a reflexive verb's is
        // chosen by its pronoun only after the rules).
        const int last = everySubentry ? reading.Entry.Subentries.Count() - 1 : sub;
        for (int s = sub; s <= last; ++s) {
            TTransDictionarySubentry* subentry = reading.Entry.Subentries.Items(s);
            if (!subentry) continue;
            AddFeature(FeatTranslationSetByRule);
            TTransDictionaryMeanings& meanings = subentry->Meanings;
            const int oldCount = meanings.Count();
            for (const QString& rendering : renderings)
                meanings.Add(rendering, false, false, false, *dictionary, true);
            const int added = meanings.Count() - oldCount;
            for (int k = 0; k < added; ++k) {
                TTransDictionaryMeaning* meaning = meanings.Items(oldCount + k);
                if (!meaning->AlternativeA && !meaning->AlternativeB) meaning->EnginePreferred = true;
                if (!hasTranslationWords(*meaning)) ProducesOutput = 0;
                meanings.Move(oldCount + k, k);
            }
        }
    }
}

} // namespace wf
