// Pruning of a word's readings at the end of the analysis and the collection of the dictionary meanings
// a candidate rendering is built from.

#include "dictionary/entry/dictionary_entry.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "engine/engine_code_names.h"
#include "engine/words/base_expr_word.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"

#include <QVarLengthArray>

#include <algorithm>
#include <memory>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The English verb codes a non-strict pruning keeps when their word type is the word's class.
const QString& englishVerbCodes() {
    static const QString codes = u"<30><31><32><306><307><36><37><371><38><391><392><395><34><341><35><350>"
                                 "<351><352><353><356><3V>"_s;
    return codes;
}

bool isTagListItem(const QString& list, const QString& item) {
    return !item.isEmpty() && list.contains(u'<' + item + u'>');
}

// Keeps a reading's chosen subentries pointing at the same subentries after subentry j went.
void subentryDeleted(TMeaning& reading, int j) {
    for (qint32* index : {&reading.SubentryIndex, &reading.SecondSubentryIndex}) {
        if (*index == j)
            *index = -1;
        else if (*index > j)
            --*index;
    }
}

bool isUser(const TMeaning& reading) {
    return reading.DictionaryKind == DictKindUser;
}

} // namespace

bool TBaseExprWord::MeaningFitsProfile(int reading) const {
    if (reading < 0 || reading >= Meanings.GetCount()) return false;
    FeatureSet profile = Settings().ChosenTopicCodes;
    if (profile.none()) profile.set(0);
    const TTransDictionaryEntry& entry = const_cast<TMeanings&>(Meanings).GetItem(reading).Entry;
    for (int s = 0; s < entry.Subentries.Count(); ++s) {
        const TTransDictionarySubentry* sub = entry.Subentries.Items(s);
        for (int m = 0; m < sub->Meanings.Count(); ++m)
            if ((sub->Meanings.Items(m)->Qualifiers & profile).any()) return true;
    }
    return false;
}

bool TBaseExprWord::CollectTranslations(int reading, int sub, bool excludeFlagged, bool collectAll,
                                        bool addRest, bool tierComplete) {
    WorkList.clear();
    if (reading < 0 || reading >= Meanings.GetCount()) return false;
    const TMeaning& meaning = Meanings.GetItem(reading);
    const TTransDictionarySubentry* subentry = meaning.Entry.Subentries.Items(sub);
    if (!subentry) return false;
    const TTransDictionaryMeanings& meanings = subentry->Meanings;

    const TSettingsSnapshot& settings = Settings();
    FeatureSet profile = settings.ChosenTopicCodes;
    if (isUser(meaning)) {
        if (profile.none()) profile.set(0);
    } else {
        profile.reset(0);
        if (HasFeature(FeatWantsTopicField141)) profile.set(141);
    }
    // The qualifier of the output spelling, when there is one.
    int outputQualifier = -1;
    if (TargetLanguage == LanguageEnglish) {
        switch (settings.EnOutputText) {
        case 0: outputQualifier = 143; break;
        case 1: outputQualifier = 142; break;
        case 2: outputQualifier = 144; break;
        case 3: outputQualifier = 145; break;
        default: break;
        }
    }
    const bool germanSource = SourceLanguage == LanguageGerman;
    const bool pairFirst = HasFeature(FeatPerfectiveOfPair);
    const bool pairSecond = HasFeature(FeatImperfectiveOfPair);
    const auto usable = [&](const TTransDictionaryMeaning* m) {
        if (excludeFlagged && m->Excluded) return false;
        if (germanSource) {
            bool any = false;
            for (const QString& t : m->Translations)
                any = any || !t.isEmpty();
            if (!any) return false;
        }
        return true;
    };
    // The first usable meaning of the best tier a usable meaning is in, with `topics` as the topics of tier
    // 2 (the tiers are those of the walks below, without tier 5); -1 when no meaning is usable. A meaning's
    // best tier is its first, so one walk finds it, and it ends at a meaning of the first tier.
    const auto firstOfBestTier = [&](const FeatureSet& topics) {
        const bool byTopics = topics.any();
        int chosen = -1;
        int chosenTier = 7;
        for (int m = 0; m < meanings.Count() && chosenTier > 1; ++m) {
            const TTransDictionaryMeaning* candidate = meanings.Items(m);
            const FeatureSet& qualifiers = candidate->Qualifiers;
            int tier = 6;
            if (candidate->EnginePreferred)
                tier = 1;
            else if (byTopics && (topics & qualifiers).any())
                tier = 2;
            else if (outputQualifier >= 0 && qualifiers.test(std::size_t(outputQualifier)))
                tier = 3;
            else if (candidate->Preferred)
                tier = 4;
            if (tier >= chosenTier || !usable(candidate)) continue;
            chosen = m;
            chosenTier = tier;
        }
        return chosen;
    };
    // A subject the text's own words gave it, other than computing (whose marks the core lexicon's subject
    // lines set meaning by meaning), decides a noun's meaning only where the default one belongs to another
    // subject: "Gericht" in a recipe is a dish, not the court of law that comes first, while "ticket" in a
    // text about trains stays the plain word before the regional one the lexicon also marks for transport.
    // Subject fields are the qualifiers 1-141 (those above mark English spellings); a software text's
    // subject is computing (19) alone.
    static const FeatureSet subjectFields = [] {
        FeatureSet fields;
        for (int field = 1; field <= 141; ++field)
            fields.set(std::size_t(field));
        return fields;
    }();
    static const FeatureSet computingFields = FeatureSet().set(19);
    const FeatureSet textFields = profile & subjectFields;
    if (settings.TopicFromText && !isUser(meaning) && textFields.any() && textFields != computingFields) {
        const bool nounSense = SubentryCodeCategory(subentry->Code, SourceLanguage) == CatNoun;
        // The meaning the walk below takes without the subject.
        const int fallbackIndex = firstOfBestTier(FeatureSet());
        const TTransDictionaryMeaning* fallback =
            fallbackIndex >= 0 ? meanings.Items(fallbackIndex) : nullptr;
        // It belongs to another subject when it is marked for one and none of the text's, and the entry
        // gives its words nowhere as a general meaning ("Aufnahme" of photography is also plain "Aufnahme").
        bool elsewhere = fallback && (fallback->Qualifiers & subjectFields).any() &&
                         (fallback->Qualifiers & textFields).none();
        for (int m = 0; m < meanings.Count() && elsewhere; ++m) {
            const TTransDictionaryMeaning* other = meanings.Items(m);
            elsewhere =
                (other->Qualifiers & subjectFields).any() || other->Translations != fallback->Translations;
        }
        if (!nounSense || !elsewhere) profile &= ~textFields;
    }
    const bool byProfile = profile.any();
    // Takes meaning m, or the next one where the two are a pair and the pairing asks for it; true when m and
    // the next one were a pair (the next one is then settled too).
    const auto take = [&](int m) {
        const TTransDictionaryMeaning* candidate = meanings.Items(m);
        const TTransDictionaryMeaning* next = meanings.Items(m + 1);
        if ((pairFirst || pairSecond) && next && (next->AlternativeA || next->AlternativeB)) {
            if ((pairFirst && next->AlternativeA) || (pairSecond && next->AlternativeB))
                WorkList.push_back(next);
            else
                WorkList.push_back(candidate);
            return true;
        }
        WorkList.push_back(candidate);
        return false;
    };
    if (!collectAll && !tierComplete) {
        // One meaning is taken: the first usable one of the best tier any usable meaning is in.
        if (const int chosen = firstOfBestTier(profile); chosen >= 0) take(chosen);
    } else {
        // The tiers, in their order: 1 the engine's preferred meaning, 2 a meaning of the chosen topics, 3
        // one of the output spelling, 4 the dictionary's preferred one, 5 (only when collecting all) one with
        // a qualifier other than "none", 6 any. A tier no meaning can qualify for is not walked.
        constexpr int lastTier = 6;
        constexpr int topicTier = 2;
        constexpr int spellingTier = 3;
        // The tiers before the last each meaning qualifies for (a bit per tier), read once: a tier no meaning
        // qualifies for adds nothing and is not walked, and the walks test bits. Whether a meaning is usable
        // is still asked only of the meanings a walk reaches.
        const int count = meanings.Count();
        QVarLengthArray<quint8, 64> tiersOf(count);
        quint8 anyTiers = quint8(1u << lastTier);
        FeatureSet none;
        none.set(0);
        for (int m = 0; m < count; ++m) {
            const TTransDictionaryMeaning* candidate = meanings.Items(m);
            const FeatureSet& qualifiers = candidate->Qualifiers;
            quint8 bits = 0;
            if (candidate->EnginePreferred) bits |= quint8(1u << 1);
            if (byProfile && (profile & qualifiers).any()) bits |= quint8(1u << 2);
            if (outputQualifier >= 0 && qualifiers.test(std::size_t(outputQualifier)))
                bits |= quint8(1u << 3);
            if (candidate->Preferred) bits |= quint8(1u << 4);
            if (collectAll && qualifiers.any() && qualifiers != none) bits |= quint8(1u << 5);
            tiersOf[m] = bits;
            anyTiers |= bits;
        }
        for (int tier = 1; tier <= lastTier; ++tier) {
            if (!(anyTiers & (1u << tier))) continue;
            for (int m = 0; m < count; ++m) {
                const TTransDictionaryMeaning* candidate = meanings.Items(m);
                if ((tier != lastTier && !(tiersOf[m] & (1u << tier))) || !usable(candidate)) continue;
                if (take(m)) ++m;
                if (tier == lastTier || !(collectAll || tierComplete)) break;
                // A topic the text gave itself prefers its first meaning and offers no others; so does the
                // English spelling chosen: its marks tell British from American words, not senses, and two
                // British words of one sense ("walk", "ramble") are no second meaning.
                if (tier == topicTier && settings.TopicFromText && !collectAll) break;
                if (tier == spellingTier && !collectAll) break;
            }
            if (!WorkList.empty() && !collectAll) break;
        }
    }
    if (addRest && !collectAll) {
        for (int m = 0; m < meanings.Count(); ++m) {
            const TTransDictionaryMeaning* rest = meanings.Items(m);
            if (excludeFlagged && rest->Excluded) continue;
            if (std::find(WorkList.begin(), WorkList.end(), rest) == WorkList.end()) WorkList.push_back(rest);
        }
    }
    return !WorkList.empty();
}

namespace {

// A word's readings while PruneMeanings works on them, with the fallback it sets aside and the trace of
// what it drops and chooses. Each stage below is one of PruneMeanings's decisions; with a step traced, each
// names what it did to the word as a rule line ("rule dropDuplicateReadings 2 house: reading 1 ...").
struct TPruning {
    TPruning(TBaseExprWord& word) : Word(word), Meanings(word.Meanings) {}
    TBaseExprWord& Word;
    TMeanings& Meanings;
    bool Strict = false;
    bool EnglishSource = false;
    bool UserFits = false;
    TCategorySet Allowed;
    // The fallback, for a word the pruning leaves without readings: reading 0 as it came, with its first
    // subentry only. Without a fitting user reading the list can only run empty through the deletions
    // that take reading 0 away, so the copy is made just before one of them (with one subentry left by
    // then, it is small); otherwise up front.
    std::unique_ptr<TMeaning> Fallback;
    TMeaning* First = nullptr;
    bool FirstModified = false;
    bool Tracing = false;

    void keepFallback() {
        Fallback = std::make_unique<TMeaning>();
        Fallback->Assign(*First);
        TTransDictionarySubentries& subs = Fallback->Entry.Subentries;
        while (subs.Count() > 1)
            subs.Delete(subs.Count() - 1);
        // Only subentries after the first went from reading 0 so far: its entry is as it came.
        Fallback->Entry.Modified = FirstModified;
        if (Fallback->SubentryIndex > 0) Fallback->SubentryIndex = -1;
        Fallback->SecondSubentryIndex = -1;
        First = nullptr;
    }
    // Reading i, as the trace names it: its index, headword and class.
    QString reading(int i) {
        TMeaning& m = Meanings.GetItem(i);
        return u"reading "_s + QString::number(i) + u" \""_s + m.Entry.Headword + u"\" c"_s +
               QString::number(ClassCode(m.WordClass));
    }
    // Drops reading i, naming why when a step is traced.
    void drop(int i, QStringView function, QStringView why) {
        if (Tracing) Word.TraceChoice(function, reading(i) + u" dropped: "_s + why.toString());
        Meanings.Delete(i);
    }
};

// Duplicate readings (the same entry and class): the one with the lower priority goes.
void dropDuplicateReadings(TPruning& p) {
    TMeanings& meanings = p.Meanings;
    for (int i = 0; i < meanings.GetCount(); ++i) {
        for (int j = i + 1; j < meanings.GetCount(); ++j) {
            TMeaning& a = meanings.GetItem(i);
            TMeaning& b = meanings.GetItem(j);
            if (a.DictionaryKind != b.DictionaryKind || a.EntryIndex != b.EntryIndex ||
                a.WordClass != b.WordClass || a.SubClass != b.SubClass || a.Priority == b.Priority)
                continue;
            if (a.Priority < b.Priority) {
                if (&a == p.First) p.keepFallback();
                p.drop(i, u"dropDuplicateReadings",
                       u"a later reading of the same entry has a higher priority");
                --i;
                break;
            }
            p.drop(j, u"dropDuplicateReadings",
                   u"an earlier reading of the same entry has a higher priority");
            --j;
        }
    }
}

// Subentries of a category the word does not have go, and the readings left without any.
void dropSubentriesOfOtherCategories(TPruning& p) {
    TBaseExprWord& w = p.Word;
    const int language = w.SourceLanguage;
    bool found = false;
    for (int i = p.Meanings.GetCount() - 1; i >= 0; --i) {
        TMeaning& reading = p.Meanings.GetItem(i);
        TTransDictionarySubentries& subs = reading.Entry.Subentries;
        const CategorySet byClass =
            reading.WordClass > ClassNoOutput
                ? WordTypeFeatures(quint16(qMin(ClassCode(reading.WordClass), 0xFFFF)), language)
                : CategorySet();
        for (int j = subs.Count() - 1; j >= 0; --j) {
            const TTransDictionarySubentry* sub = std::as_const(subs).Items(j);
            const TCategory c = SubentryCategory(*sub, language);
            bool keep;
            if (p.Strict) {
                keep = InSet(p.Allowed, c);
                if (keep) found = true;
                if (!keep && i == 0 && j == 0 && !found) keep = true;
            } else {
                keep = c == CatLocution || c == CatPrepositionalLocution || c == w.Category ||
                       InSet(p.Allowed, c) || InSet(byClass, c);
                if (!keep && p.EnglishSource && isTagListItem(englishVerbCodes(), sub->Code) &&
                    WordClassFromCode(GrammarCodeToWordType(sub->Code, language, true, false)) == w.WordClass)
                    keep = true;
            }
            if (!keep) {
                if (&reading == p.First && j == 0 && subs.Count() == 1) p.keepFallback();
                if (p.Tracing)
                    w.TraceChoice(u"dropSubentriesOfOtherCategories",
                                  p.reading(i) + u" subentry "_s + QString::number(j) + u" (code "_s +
                                      sub->Code + u") dropped: category "_s + CategoryName(c) +
                                      u", the word is "_s + CategoryName(w.Category));
                subs.Delete(j);
                subentryDeleted(reading, j);
                reading.Entry.Modified = true;
            }
        }
        if (subs.Count() == 0)
            p.drop(i, u"dropSubentriesOfOtherCategories", u"no subentry of the word's category left");
    }
}

// The subentry each reading is read in: the first that fits; for a verb with none, the first that fits
// loosely; for a noun or adjective, the first reading's first noun or adjective subentry; else the first.
void chooseSubentries(TPruning& p) {
    TBaseExprWord& w = p.Word;
    TMeanings& meanings = p.Meanings;
    if (meanings.GetCount() == 0) return;
    const bool verb = w.Category == CatVerb || w.ForcedCategory == CatVerb;
    const auto anyChosen = [&] {
        for (int i = 0; i < meanings.GetCount(); ++i)
            if (meanings.GetItem(i).SubentryIndex >= 0) return true;
        return false;
    };
    // The rule that chose each reading's subentry, for the trace.
    QVarLengthArray<QStringView, 8> rules(meanings.GetCount());
    for (int i = 0; i < meanings.GetCount(); ++i)
        if (meanings.GetItem(i).SubentryIndex < 0) {
            const int s = w.FindSubentry(i, false, p.EnglishSource && !verb ? 1 : 0, 0);
            meanings.GetItem(i).SubentryIndex = s;
            rules[i] = u"the first that fits";
        } else {
            rules[i] = u"chosen before";
        }
    if (!anyChosen() && verb) {
        for (int pass = 0; pass < 2 && !anyChosen(); ++pass)
            for (int i = 0; i < meanings.GetCount(); ++i) {
                const int s = w.FindSubentry(i, true, pass, pass);
                if (s >= 0) {
                    meanings.GetItem(i).SubentryIndex = s;
                    rules[i] = u"a verb: the first that fits loosely";
                    break;
                }
            }
    }
    if (!anyChosen() && !p.UserFits && (w.Category == CatNoun || w.Category == CatAdjective)) {
        TMeaning& first = meanings.GetItem(0);
        const TTransDictionarySubentries& subs = first.Entry.Subentries;
        for (int j = 0; j < subs.Count(); ++j) {
            const TCategory c = SubentryCategory(*subs.Items(j), w.SourceLanguage);
            if (c == CatNoun || c == CatAdjective) {
                first.SubentryIndex = j;
                rules[0] = u"a noun or adjective: the first of its category";
                break;
            }
            if (j == 0 && c != CatVerb) break;
        }
    }
    if (!anyChosen() && !p.UserFits) {
        meanings.GetItem(0).SubentryIndex = 0;
        rules[0] = u"none fits: the first";
    }
    // The readings left without a subentry show where keepBestReadings drops them.
    if (p.Tracing)
        for (int i = 0; i < meanings.GetCount(); ++i) {
            const TMeaning& m = meanings.GetItem(i);
            const int s = m.SubentryIndex;
            if (s < 0 || s >= m.Entry.Subentries.Count()) continue;
            w.TraceChoice(u"chooseSubentries", p.reading(i) + u" subentry "_s + QString::number(s) +
                                                   u" (code "_s + m.Entry.Subentries.Items(s)->Code +
                                                   u"): "_s + rules[i].toString());
        }
}

// One reading in the modes that show the best one: the first user reading that fits; else the first of
// normal priority with a chosen subentry, with the preferred readings (moved before the unchosen ones
// around them).
void keepBestReadings(TPruning& p) {
    TMeanings& meanings = p.Meanings;
    if (p.UserFits) {
        bool firstUser = true;
        for (int i = 0; i < meanings.GetCount(); ++i) {
            if (isUser(meanings.GetItem(i)) && firstUser) {
                firstUser = false;
                continue;
            }
            p.drop(i--, u"keepBestReadings", u"the first user reading is kept");
        }
        return;
    }
    bool kept = false;
    for (int i = 0; i < meanings.GetCount(); ++i) {
        TMeaning& reading = meanings.GetItem(i);
        const bool chosen = reading.SubentryIndex >= 0;
        if (reading.Priority <= PriorityNormal) {
            if (!chosen)
                p.drop(i--, u"keepBestReadings", u"no subentry chosen");
            else if (kept)
                p.drop(i--, u"keepBestReadings", u"an earlier reading is kept");
            else
                kept = true;
        } else if (!isUser(reading) && chosen) {
            kept = true;
            int to = i;
            while (to > 0 && !isUser(meanings.GetItem(to - 1)) && meanings.GetItem(to - 1).SubentryIndex < 0)
                --to;
            if (to < i) meanings.Move(i, to);
        }
    }
}

} // namespace

void TBaseExprWord::PruneMeanings() {
    if (HasFeature(FeatNoMeanings)) {
        Meanings.Clear();
        return;
    }
    const TWorkMode mode = WorkModeOf(Settings());
    TPruning p(*this);
    p.Strict = IsStrictMode(mode);
    p.EnglishSource = SourceLanguage == LanguageEnglish;
    p.Tracing = TracingChoices();

    AllowedCategories.reset();
    IncludeInSet(AllowedCategories, ForcedCategory != CatNone ? ForcedCategory : Category);
    p.Allowed = AllowedCategories;

    for (int i = 0; i < Meanings.GetCount(); ++i)
        if (isUser(Meanings.GetItem(i)) && MeaningFitsProfile(i)) p.UserFits = true;

    p.First = Meanings.GetCount() > 0 ? &Meanings.GetItem(0) : nullptr;
    p.FirstModified = p.First && p.First->Entry.Modified;
    if (p.First && p.UserFits) p.keepFallback();

    dropDuplicateReadings(p);
    dropSubentriesOfOtherCategories(p);
    chooseSubentries(p);
    if (!(IsKeepAllMode(mode) && !(p.Strict && HasFeature(FeatKeepAllReadings)))) keepBestReadings(p);

    if (p.Strict && Meanings.GetCount() > 1) {
        const QString key = Meanings.GetItem(0).Entry.Headword;
        for (int i = Meanings.GetCount() - 1; i > 0; --i)
            if (Meanings.GetItem(i).Entry.Headword == key)
                p.drop(i, u"PruneMeanings", u"the headword of reading 0 again (strict mode)");
    }

    if (Meanings.GetCount() == 0 && p.Fallback && p.Fallback->Entry.Subentries.Count() > 0) {
        Meanings.GetItem(Meanings.Add()).Assign(*p.Fallback);
        if (p.Tracing)
            TraceChoice(u"PruneMeanings", u"no reading left: reading 0 with its first subentry again"_s);
    }
}

} // namespace wf
