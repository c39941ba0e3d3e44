// Verb forms the targets express differently from English: a participle with a "by" agent after a noun
// becomes a German relative clause ("das Buch, das von Tom geschrieben wird"), gerunds after
// prepositions take the form each target needs ("ohne zu fragen", "avant de faire"), and conditional and
// purpose clauses are marked ("if2", "unless1" with its verb negated, the future after "when").

#include "engine/english/analysis.h"

#include "engine/engine_codes.h"
#include "engine/english/common/target_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/text/text_lists.h"

#include <array>

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

constexpr int VoiceStatePassive = 3;
constexpr int TargetFormPresent = 1;
constexpr int TargetFormConditional = 11;
constexpr int TargetFormGermanSubjunctivePast = 5;
constexpr int TargetFormGermanWuerde = 10; // "würde" with the infinitive
constexpr int TenseWouldDo = 4;            // the tense of "would do", "would have done"
constexpr int TargetFormGermanZuInfinitive = 19;
constexpr int TargetFormGermanBeingParticiple = 35;

const TTagList ConditionalsWouldWords{u"<would><wouldest><wouldst><should><shouldest><shouldst>"};
const TTagList WillWords{u"<will><willt><shall><shalt>"};
const TTagList FutureConjunctions{u"<before><as soon as><as long as><until><till>"};
// Verbs of beginning and ending whose -ing form German gives as a "zu" infinitive ("starts flashing").
const TTagList PhaseVerbsBeforeZu{u"<start><begin><stop><quit><cease>"};
// Verbs of going on: German puts "weiter" before the verb of the -ing form ("kept asking" fragte weiter).
const TTagList PhaseVerbsOfGoingOn{u"<keep><continue><go on><carry on>"};
// Verbs of liking: German says what one likes doing with the verb itself and "gern" ("I like reading" Ich
// lese gern). "enjoy" does so with a bare -ing form; with its object the verbal noun stays ("genießt das
// Lesen der Zeitung"). Prepositions of time before a bare -ing form, which then names an activity ("before
// cooking").
const TTagList TimePrepositionsBeforeIng{u"<before><after><while><since><during>"};
const TTagList LikingVerbs{u"<like><like1><love><enjoy>"};

// The Polish form of a conjunction by person (1, 2, 4, 5; the others keep the plain form).
QString polishPersonForm(const QString& stem, int person, const QString& plain) {
    switch (person) {
    case 1: return stem + u"m"_s;
    case 2: return stem + u"ś"_s;
    case 4: return stem + u"śmy"_s;
    case 5: return stem + u"ście"_s;
    default: return plain;
    }
}

} // namespace

void TExpressionEn::ExpandParticiplePhrase() {
    if (TargetLanguage != TargetGerman) return;
    TBaseExprWords* ws = GetWords();
    for (int i = 0; i < ws->GetCount(); ++i) {
        if (EdUseOf(wordOf(i)) != EdUseAdjectival || !nounGroupOf(i - 1) ||
            textIn(i, u"<PRON2><RELAT1>"_tags) || !textIs(i + 1, u"by") ||
            categoryOf(i + 1) != CatPreposition || !IsInPrepositionalGroup(i + 2))
            continue;
        wordOf(i)->AddFeature(FeatVerbFormDecided);
        RemoveFromGroup(i);
        if (!ws->InsertWord(i, u","_s, QString(), false, false, false)) continue;
        wordOf(i)->AddFeature(FeatClauseStart);
        wordOf(i)->AddFeature(FeatNoClauseCommaStart);
        // written as the text's own commas are: glued to the word before it
        wordOf(i)->WordClass = ClassNotSet;
        wordOf(i)->Category = CatNone;
        ws->GetBeforeAfter(i).Before.clear();
        ws->GetBeforeAfter(i).After = u" "_s;
        if (!ws->InsertWord(i + 1, u"PRON2"_s, QString(), false, false, false)) continue;
        const int gi = ws->AddGroup(i + 1, GroupTypeNoun);
        if (TBaseExprGroup* g = ws->GetGroup(gi)) {
            g->SetKind(KindSubject);
            g->IncludeFlag(GFlagChainGender1);
            g->IncludeFlag(GFlagChainNumber1);
        }
        wordOf(i + 1)->AddFeature(FeatVerbFinalClauseStart);
        // The participle left its group: the present form goes on the word itself, never on the list's
        // shared empty group.
        TBaseExprWord* participle = wordOf(i + 2);
        participle->TargetVoice = VoiceStatePassive;
        participle->TargetFormCode = TargetFormPresent;
        participle->AddFeature(FeatPersonFromSubjectNumber);
        participle->AddFeature(FeatRenderedAsVerb);
        // the relative clause ends after the agent: the word after it opens the main clause again
        if (TBaseExprGroup* agent = realGroupOf(i + 4)) {
            const int after = agent->Last + 1;
            if (IsValidIndex(after) && !textIn(after, u"<,><.><;><!><?>"_tags) &&
                ws->InsertWord(after, u","_s, QString(), false, false, false)) {
                wordOf(after)->WordClass = ClassNotSet;
                wordOf(after)->Category = CatNone;
                ws->GetBeforeAfter(after).Before.clear();
                ws->GetBeforeAfter(after).After.clear();
                wordOf(after + 1)->AddFeature(FeatClauseStart);
            }
        }
        i += 2; // on after the participle
    }
}

void TExpressionEn::RenderGerundsAndParticiples() {
    const int target = TargetLanguage;
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        TBaseExprWord* w = wordOf(i);
        if (IngUseOf(w) == IngUseNominal) {
            TBaseExprGroup* own = realGroupOf(i);
            const int c = own ? own->First - 1 : i - 1;
            const bool preposition = categoryOf(c) == CatPreposition;
            bool germanZu = false;
            if (target == TargetFrench && preposition && textIn(c, u"<before><while>"_tags)) {
                if (textIs(c, u"before")) wordOf(c)->ReplaceTranslations(u"avant de"_s, true);
                w->AddFeature(FeatVerbFormDecided);
                w->TargetFormCode = 10;
            } else if (target == TargetFrench && preposition && textIs(c, u"after")) {
                if (textIs(i, u"living")) w->AddFeature(FeatVerbFormDecided);
                w->TargetFormCode = 20;
            } else if ((target == TargetSpanish || target == TargetPortuguese) && preposition &&
                       textIs(c, u"without")) {
                w->TargetFormCode = 30;
            } else if (target >= TargetFrench && target <= TargetPortuguese && preposition &&
                       textIs(c, u"by")) {
                w->TargetFormCode = target == TargetFrench ? 32 : (target == TargetItalian ? 10 : 25);
                wordOf(c)->ProducesOutput = 0;
                w->AddFeature(FeatVerbFormDecided);
            } else if (target == TargetGerman && textIs(i, u"being") &&
                       EdUseOf(wordOf(i + 1)) == EdUseAdjectival && IsNounGroupLast(i + 1)) {
                w->ProducesOutput = 0;
                if (own) own->SetLast(i + 1);
                SetGroupHead(i + 1);
                TBaseExprWord* participle = wordOf(i + 1);
                participle->TargetFormCode = TargetFormGermanBeingParticiple;
                participle->TargetVoice = VoiceImpersonal;
                participle->AddFeature(FeatVerbFormDecided);
            } else if (target == TargetGerman && own && own->First == i && categoryOf(c) == CatVerb &&
                       baseFormIn(c, PhaseVerbsBeforeZu) && !w->HasFeature(FeatNominalIng)) {
                // "starts flashing", "stopped smoking": the -ing form after a verb of beginning or ending is
                // the verb it names, a "zu" infinitive ("beginnt zu blinken", "hörte auf zu rauchen").
                // A silent "to" before it makes it an infinitive clause like "starts to flash": placed
                // behind the verb's particle with its comma ("hörte auf, das Buch zu lesen").
                if (baseFormIs(c, u"stop")) wordOf(c)->ReplaceTranslations(u"aufhören *82i"_s, false);
                w->TargetFormCode = TargetFormGermanZuInfinitive;
                w->AddFeature(FeatVerbFormDecided);
                germanZu = true;
                if (GetWords()->InsertWord(i, u"to"_s, QString(), false, false, false)) {
                    TBaseExprWord* to = wordOf(i);
                    to->SetWordClass(ClassEnParticle);
                    to->ProducesOutput = 0;
                    ++i; // on the -ing form again
                }
            } else if (target == TargetGerman && own && own->First == i && categoryOf(c) == CatVerb &&
                       baseFormIn(c, PhaseVerbsOfGoingOn) && !w->HasFeature(FeatNominalIng) &&
                       renderGoingOnWithWeiter(c, i)) {
                // "kept asking", "keep going": done on the verb ("fragte weiter", "gehen Sie weiter").
                continue;
            } else if (target == TargetGerman && own && own->First == i && categoryOf(c) == CatVerb &&
                       baseFormIn(c, LikingVerbs) && !w->HasFeature(FeatNominalIng) &&
                       (!baseFormIs(c, u"enjoy"_s) || !IsInNounGroup(i + 1)) && renderLikingWithGern(c, i)) {
                // "likes swimming", "enjoys cooking": done on the verb ("schwimmt gern", "kocht gern").
                continue;
            } else if (target == TargetGerman && own && own->First == i && own->Last == i &&
                       (preposition || textIs(c, u"while")) && textIn(c, TimePrepositionsBeforeIng) &&
                       !IsInNounGroup(i + 1) && !w->HasFeature(FeatNominalIng)) {
                // "before cooking", "after swimming": the activity, the German verbal noun of the -ing form's
                // verb ("vor dem Kochen"), not a noun the same word names ("Küche").
                renderVerbalNoun(i);
            } else if (target == TargetGerman && textIs(c, u"without")) {
                w->TargetFormCode = TargetFormGermanZuInfinitive;
                w->AddFeature(FeatVerbFormDecided);
                germanZu = true;
            } else if (target == TargetGerman && textIs(c, u"of") && textIn(c - 1, u"<way><method>"_tags)) {
                wordOf(c)->ProducesOutput = 0;
                w->TargetFormCode = TargetFormGermanZuInfinitive;
                w->AddFeature(FeatVerbFormDecided);
                germanZu = true;
            }
            if (germanZu)
                if (TBaseExprGroup* g = nounGroupOf(i + 1); g && g->Kind == KindNominalObject)
                    g->TargetCase = CaseAccusative;
        } else if (IngUseOf(w) == IngUseAdjectival && IsToInfinitive(i + 2) &&
                   tenseOf(i + 2) == TenseInfinitive) {
            wordOf(i + 2)->FormCode = TenseInfinitive2;
        }
    }
    ChooseAmbiguousFormReadings();
}

namespace {
// The German verb an -ing word renders, with its conjugation code, once the word takes its verb reading;
// false when it has none or the rendering is no lower-case verb.
bool verbRenderingOf(TBaseExprWord* w, QString& lemma, QString& code) {
    if (!w->ChooseMeaningOfCategory(CatVerb)) return false;
    w->GetMainTranslation(false, lemma);
    w->GetTranslationWithCode(false, CategorySetOf({CatVerb}), code, true);
    lemma = lemma.trimmed();
    code = code.trimmed();
    return !lemma.isEmpty() && !code.isEmpty() && lemma.front().isLower();
}
} // namespace

bool TExpressionEn::renderGoingOnWithWeiter(int verb, int ing) {
    TBaseExprWord* w = wordOf(ing);
    // (A word left as it was goes on to its reading by its use: ChooseAmbiguousFormReadings.)
    QString lemma, code;
    // "schreien" with "50i": one word of a plain weak (4) or strong (5) verb becomes its separable "weiter"
    // verb (8, 9) with the same conjugation; a separable verb (8, 9) or a phrase stays as it was.
    if (!verbRenderingOf(w, lemma, code) || lemma.contains(u' ') ||
        (code.front() != u'4' && code.front() != u'5'))
        return false;
    const QChar kind = code.front();
    code[0] = kind == u'4' ? u'8' : u'9';
    wordOf(verb)->ReplaceTranslations(u"weiter"_s + lemma + u" *"_s + code, false);
    w->ProducesOutput = 0;
    // Its object is the object of the verb now ("fragte weiter Fragen", not "von Fragen").
    if (TBaseExprGroup* g = nounGroupOf(ing + 1); g && g->Kind == KindNominalObject) {
        g->SetKind(KindObject);
        g->TargetCase = CaseAccusative;
    }
    return true;
}

bool TExpressionEn::renderVerbalNoun(int ing) {
    TBaseExprWord* w = wordOf(ing);
    if (!w->ChooseMeaningOfCategory(CatVerb)) return false;
    QString lemma;
    w->GetMainTranslation(false, lemma);
    if (const qsizetype star = lemma.indexOf(u'*'); star >= 0) lemma = lemma.left(star);
    lemma = lemma.trimmed();
    if (lemma.isEmpty() || lemma.contains(u' ') || !lemma.front().isLower()) return false;
    lemma.front() = lemma.front().toUpper();
    w->ReplaceTranslations(lemma + u" *33"_s, false);
    w->SetWordClass(ClassEnNounSingular);
    return true;
}

bool TExpressionEn::renderLikingWithGern(int verb, int ing) {
    TBaseExprWord* w = wordOf(ing);
    QString lemma, code;
    if (!verbRenderingOf(w, lemma, code)) return false;
    wordOf(verb)->ReplaceTranslations(u"gern "_s + lemma + u" *"_s + code, false);
    w->ProducesOutput = 0;
    // Its object is the object of the verb now ("liest gern Bücher", not "von Büchern").
    if (TBaseExprGroup* g = nounGroupOf(ing + 1); g && g->Kind == KindNominalObject) {
        g->SetKind(KindObject);
        g->TargetCase = CaseAccusative;
    }
    return true;
}

void TExpressionEn::MarkConditionalClauses() {
    const bool polish = TargetLanguage == TargetPolish;
    // German keeps the present after "when", "before", "until": "Wenn er kommt, ..."
    const bool german = TargetLanguage == TargetGerman;
    const int count = GetWords()->GetCount();
    // Whether the sentence holds a word of the list: looked for when a rule below first asks (most sentences
    // have no "if" or "when" to ask for). The loop renames only "if", "unless" and "lest", of neither list.
    const auto sentenceHolds = [&](int& known, const TTagList& list) {
        if (known < 0) {
            known = 0;
            for (int n = 0; n < count && !known; ++n)
                known = textIn(n, list) ? 1 : 0;
        }
        return known == 1;
    };
    int wouldKnown = -1, willKnown = -1; // -1: not looked for yet
    const auto would = [&] { return sentenceHolds(wouldKnown, ConditionalsWouldWords); };
    const auto will = [&] { return sentenceHolds(willKnown, WillWords); };
    auto firstVerb = [&](int from) {
        for (int n = std::max(from, 0); n < GetWords()->GetCount(); ++n)
            if (categoryOf(n) == CatVerb) return n;
        return -1;
    };
    auto personOf = [&](int v) {
        TBaseExprWord* w = wordOf(v);
        return w->TargetPersonNumber >= 1 ? w->TargetPersonNumber : w->PersonNumber;
    };
    for (int i = 0; i < GetWords()->GetCount(); ++i) {
        // The first verb from word i on, looked for when a rule's word is there (a search per word would
        // make a long sentence cost more per word); -2 until then.
        int v = -2;
        const auto verbFrom = [&] {
            if (v == -2) v = firstVerb(i);
            return v;
        };
        if (german && textIs(i, u"if") && would() && verbFrom() >= 0 &&
            WordHasFeature(v, FeatHaveOfPerfect) && firstVerb(v + 1) >= 0 && tenseOf(firstVerb(v + 1)) == 2) {
            // "If you had asked me, I would have helped": the subjunctive pluperfect ("Wenn du mich gefragt
            // hättest").
            // The participle takes the tense of "would have done", which German writes "hätte ... getan".
            wordOf(firstVerb(v + 1))->FormCode = TenseWouldDo;
        } else if (textIs(i, u"if") && verbFrom() >= 0 && tenseOf(v) == 2 &&
                   (WordHasFeature(v, FeatSubjunctive) || would())) {
            SetWordText(i, u"if2"_s, true);
            wordOf(v)->AddFeature(FeatConditionalVerb);
            if (polish) {
                wordOf(i)->FixedRendering = polishPersonForm(u"gdyby"_s, personOf(v), u"gdyby"_s);
                wordOf(v)->TargetFormCode = TargetFormConditional;
            }
            // German: the condition beside "would" is the subjunctive ("Wenn ich du wäre", "Wenn ich es
            // gewusst hätte"): the verb that writes the finite form, the perfect's participle when "had" is
            // silent.
            if (german && would()) {
                for (int k = v; IsValidIndex(k) && k <= v + 4 && !WordHasFeature(k, FeatClauseStart); ++k) {
                    TBaseExprWord* w = wordOf(k);
                    if (w->Category != CatVerb || !w->ProducesOutput) continue;
                    if (w->TargetFormCode > 0) break;
                    // The subjunctive form of be, have, the modals and a few everyday verbs ("wäre", "hätte",
                    // "käme"); any other verb says it with "würde" ("wenn du im Lotto gewinnen würdest").
                    QString german = MainTranslationOf(k).section(u'*', 0, 0).trimmed();
                    german = german.section(u' ', -1);
                    if (IsWordInTagList(german,
                                        u"<sein><haben><werden><können><müssen><dürfen><sollen><wollen>"
                                        u"<mögen><wissen><kommen><gehen><geben><brauchen><lassen>"_tags,
                                        false, false))
                        w->TargetFormCode = TargetFormGermanSubjunctivePast;
                    else
                        w->TargetFormCode = TargetFormGermanWuerde;
                    break;
                }
            }
        } else if (textIn(i, u"<as if><as though>"_tags) && verbFrom() >= 0) {
            wordOf(v)->AddFeature(FeatConditionalVerb);
            if (polish) {
                wordOf(i)->FixedRendering = polishPersonForm(u"jak gdyby"_s, personOf(v), u"jak gdyby"_s);
                wordOf(v)->TargetFormCode = TargetFormConditional;
            }
        } else if (textIs(i, u"when") && verbFrom() >= 0 && tenseOf(v) == 1 && will()) {
            if (!german) wordOf(v)->FormCode = TenseFuture;
        } else if (textIn(i, FutureConjunctions) && verbFrom() >= 0 && tenseOf(v) == 1) {
            if (german) continue;
            wordOf(v)->FormCode = TenseFuture;
        } else if (textIn(i, u"<so that><in order that>"_tags) ||
                   (textIn(i - 1, u"<so><in order>"_tags) && textIn(i, u"<that><that4>"_tags))) {
            const int after = firstVerb(i + 1);
            if (after >= 0) {
                wordOf(after)->AddFeature(FeatConditionalVerb);
                wordOf(i)->FixedRendering = polish ? polishPersonForm(u"aby"_s, personOf(after), u"aby"_s)
                                                   : wordOf(i)->FixedRendering;
                if (polish) wordOf(after)->TargetFormCode = TargetFormConditional;
            }
            if (textIn(i - 1, u"<so><in order>"_tags) && textIs(i, u"that")) {
                wordOf(i - 1)->WordClass = ClassEnParticle;
                wordOf(i - 1)->ProducesOutput = 0;
            }
        } else if (textIn(i, u"<unless><lest>"_tags)) {
            TBaseExprGroup* g = nounGroupOf(i + 1);
            const int verb = g ? g->Last + 1 : -1;
            if (!g || categoryOf(verb) != CatVerb || wordOf(verb)->Negation1 >= 0) continue;
            const bool opened = WordHasFeature(i, FeatClauseStart);
            SetWordText(i, wordOf(i)->Text + u"1"_s, false);
            // the conjunction opens its clause ("unless" read as a phrase left the start on its subject)
            if (opened) {
                wordOf(i)->AddFeature(FeatClauseStart);
            } else {
                for (int n = i + 1; n <= verb; ++n)
                    if (WordHasFeature(n, FeatClauseStart)) {
                        wordOf(n)->ExcludeFeature(FeatClauseStart);
                        wordOf(i)->AddFeature(FeatClauseStart);
                    }
            }
            TBaseExprWord* vw = wordOf(verb);
            vw->Negation1 = 1;
            const TExprWordEn* en = EnglishWord(verb);
            if (en && en->AuxiliaryMark != 0 && vw->WordClass == ClassNoOutput) {
                for (int n = verb + 1; n < GetWords()->GetCount(); ++n)
                    if (categoryOf(n) == CatVerb || WordHasFeature(n, FeatPerfect) ||
                        WordHasFeature(n, FeatProgressive)) {
                        wordOf(n)->Negation1 = 1;
                        break;
                    }
            }
        }
    }
}

} // namespace wf
