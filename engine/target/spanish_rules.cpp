// The Spanish rules: pronoun positions and questions during analysis; after generation the enclitic
// pronouns with the written accent they need ("dándome", "sentaos"), the contractions "del" and "al" and
// clitics joined to infinitives.

#include "engine/target/spanish_rules.h"

#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/target/romance_lists.h"
#include "engine/target/target_codes.h"
#include "engine/target/target_rules.h"
#include "engine/target/target_text.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "foundation/language/internal_spelling.h"
#include "foundation/language/language_table.h"
#include "foundation/text/case_patterns.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

const QString SpanishSubjectPronouns =
    u"<yo><tú><él><ella><nosotros><nosotras><vosotros><vosotras><ellos><ellas>"_s;
const QString EncliticPronouns = u"<me><te><se><lo><le><la><nos><os><los><les><las>"_s;
const QString SpanishInfinitiveClitics = u"<me><te><le><lo><la><nos><os><les><los><las><se>"_s;
// The verb endings after which an added pronoun can call for a written accent: vowels, "n" and
// "s". An infinitive in "r" is not among them, so "dar" with "me" stays "darme".
const QString AccentEndings = u"snaeiouyáéíóúüAEIOUYÁÉÍÓÚÜ"_s;
const QString AccentedVowels = u"áéíóúüÁÉÍÓÚÜ"_s;
const QString Vowels = u"aeiouyáéíóúüAEIOUYÁÉÍÓÚÜ"_s;

constexpr int FormCodeImperative = 10;
constexpr int PersonNumberFirstPlural = 4;
constexpr int PersonNumberSecondPlural = 5;

// The output is exactly (case included) one of the clitics joined to an infinitive.
bool isExactClitic(const QString& text) {
    return !text.isEmpty() && SpanishInfinitiveClitics.contains(u'<' + text + u'>');
}

// The gerund and infinitive-like codes that keep their pronoun behind them.
bool keepsEnclitic(int code) {
    return target::IsOneOf(code, {25, 28, 32});
}

// The written accent an enclitic pronoun asks for: on the third vowel from the end when the verb ended
// in a vowel, n or s and the joined word has no accent yet.
QString withWrittenAccent(const QString& verb, QString joined) {
    if (verb.isEmpty() || !AccentEndings.contains(verb.back())) return joined;
    int vowels = 0;
    for (QChar c : joined) {
        if (AccentedVowels.contains(c)) return joined;
        if (Vowels.contains(c)) ++vowels;
    }
    // Too few vowels leave the word unchanged. With exactly two, as in "dime", the loop below ends
    // without reaching a third.
    if (vowels <= 1) return joined;
    int seen = 0;
    for (qsizetype k = joined.size() - 1; k >= 0; --k) {
        if (!Vowels.contains(joined.at(k))) continue;
        // For "dando" and "me" the vowels of "dandome" from the end are e, o and a; the third one
        // gets the accent, giving "dándome".
        if (++seen == 3) {
            joined[k] = AccentVowel(joined.at(k), false, false, false);
            break;
        }
    }
    return joined;
}

// Makes at most one change to word i and returns true if it did, so that ContractSpanishWords can
// call it again on the result.
bool contractSpanishOnce(TBaseExprWords& words, int i) {
    TBaseExprWord& word = *words.WordAt(i);
    // A comma directly before "que" is replaced by a blank, as the conjunction takes no comma
    // here.
    if (word.OutputText == u","_s && i + 1 < words.GetCount() &&
        words.WordAt(i + 1)->OutputText.toLower() == u"que"_s) {
        word.OutputText = u" "_s;
        return true;
    }
    // A contraction inside the word's own output comes first; only then is its last token paired
    // with the first token of the next output.
    if (target::ContractOwnOutput(word, target::SpanishContractions())) return true;
    const QString last = target::LastToken(word.OutputText);
    if (last.isEmpty()) return false;
    const int j = target::NextOutputWord(words, i, false);
    if (j < 0) return false;
    TBaseExprWord& next = *words.WordAt(j);
    // The next output up to its first blank (1-based position b: its first b-1 characters).
    const qsizetype b = target::TextPosition(next.OutputText, u" ");
    const QString ahead = (b == 0 ? next.OutputText : next.OutputText.left(b - 1)).trimmed();
    // For "de" followed by "el gran", b is 3, ahead is "el" and x is "de el". Since x is
    // lower-cased, the Full column has to be in lower case to match.
    const QString x = (last + u' ' + ahead).trimmed().toLower();
    for (const target::TTextPair& row : target::SpanishContractions()) {
        if (row.Full != x) continue;
        QString text = word.OutputText;
        // Trailing blanks must go first, or cutting last.size() characters would leave part of the
        // last token behind.
        while (text.endsWith(u' '))
            text.chop(1);
        text.chop(last.size());
        word.OutputText = text + ApplyCasePattern(row.Short, target::SourceTextCasePattern(word), true);
        // Takes the used token and its blank off the next output: with b = 3, "el gran" becomes
        // "gran". Without a blank nothing is left of it.
        next.OutputText = b == 0 ? QString() : next.OutputText.mid(b);
        return true;
    }
    return false;
}

} // namespace

void PlaceSpanishPronouns(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetSpanish) return;
    TBaseExprWords& words = *sentence.GetWords();
    // The first pass only decides positions, and the second moves pronouns by them. A pronoun is
    // conjoint if the previous output word is a verb or has a form code that keeps its pronoun
    // behind it.
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        if (word.Category != CatPronoun || !sentence.IsWordInGroup(i)) continue;
        if (!target::IsObjectPronounKind(word.GetGroup()->Kind)) continue;
        if (!target::InTagList(sentence.MainTranslationOf(i), SpanishSubjectPronouns)) continue;
        const int b = target::PreviousOutputWord(words, i);
        const bool governed =
            b >= 0 && (sentence.IsVerbWord(b) || keepsEnclitic(words.WordAt(b)->GetTargetFormCode()));
        word.PronounPosition = governed ? PositionConjoint : PositionUngoverned;
    }
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& pronoun = *words.WordAt(i);
        if (pronoun.Category != CatPronoun || !sentence.IsOneWordGroup(i)) continue;
        if (!target::IsObjectPronounKind(pronoun.GetGroup()->Kind)) continue;
        if (pronoun.PronounPosition != PositionConjoint || pronoun.HasFeature(FeatMovedByRule) ||
            pronoun.HasFeature(FeatKeptInPlace))
            continue;
        const int a = target::PreviousOutputWord(words, i);
        if (a < 0) continue;
        // Besides verbs and infinitives, a word with the perfect feature counts as the governing
        // word when the source is English.
        if (!sentence.IsVerb(a) && !sentence.IsInfinitive(a) &&
            !(sentence.SourceLanguage == LanguageEnglish && sentence.WordHasFeature(a, FeatPerfect)))
            continue;
        TBaseExprWord& verb = *words.WordAt(a);
        const int code = verb.GetTargetFormCode();
        // With these form codes the pronoun stays behind and gets no moved mark, so
        // AttachSpanishEnclitics can still join it to a verb, an infinitive or a form that
        // keepsEnclitic accepts.
        if (target::IsOneOf(code, {25, 28, 30, 32})) continue;
        // An imperative without negation keeps its pronoun behind, as in "dame"; a negated one
        // continues to the move, as in "no me des".
        if (code == FormCodeImperative && verb.Negation1 <= 0 && verb.Negation2 < 0) continue;
        pronoun.AddFeature(FeatMovedByRule);
        // In Spanish the negation stands before the pronoun ("no lo veo"), so it has to change
        // words when the pronoun goes in front of the verb.
        target::HandOverNegation(pronoun, verb);
        TBaseExprGroup* group = pronoun.GetGroup();
        // A pronoun directly before its verb takes no "a". The flag is cleared only if an "a" was
        // really removed, so other prepositions keep it.
        if (group->TextsBefore.removeAll(u"a"_s) > 0) group->ExcludeFlag(GFlagTargetPreposition);
        words.MoveGroupOfWord(i, a);
    }
}

void FormSpanishQuestion(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetSpanish) return;
    TBaseExprWords& words = *sentence.GetWords();
    const bool english = sentence.SourceLanguage == LanguageEnglish;
    int questionWord = -1;
    for (int i = 0; i < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        if (word.HasFeature(FeatQuestionWord)) {
            if (english) {
                // A question word that closes the subject group is handled here alone: "who"
                // becomes "quién", and any other word keeps its translation because the remaining
                // branches are skipped.
                const bool subjectLast = sentence.IsInSubjectGroup(i, false) && sentence.IsGroupLast(i);
                if (subjectLast) {
                    if (target::IsWordText(word, u"who"_s)) word.ReplaceTranslations(u"quién"_s, false);
                } else if ((target::IsWordText(word, u"who"_s) || target::IsWordText(word, u"whom"_s)) &&
                           sentence.IsInBareNounGroup(i)) {
                    word.ReplaceTranslations(u"a quién"_s, false);
                } else if (target::IsWordText(word, u"how"_s)) {
                    word.ReplaceTranslations(u"cómo"_s, false);
                } else if (target::IsWordText(word, u"where"_s)) {
                    word.ReplaceTranslations(u"dónde"_s, false);
                } else if (target::IsWordText(word, u"what"_s)) {
                    word.ReplaceTranslations(u"qué"_s, false);
                } else if (target::IsWordText(word, u"when"_s)) {
                    word.ReplaceTranslations(u"cuándo"_s, false);
                }
            }
            // Holds the latest question word seen so far, which MoveQuestionVerb receives; it is
            // -1 if none came before the verb.
            questionWord = i;
        }
        if (word.HasFeature(FeatQuestionVerb)) {
            // The end of the group is read before the move, which may change the indexes.
            // Continuing behind it keeps the moved verb from being handled twice.
            const int last = sentence.IsWordInGroup(i) ? sentence.GetGroupLast(i) : i;
            target::MoveQuestionVerb(sentence, i, questionWord);
            i = std::max(i, last);
        }
    }
}

void AttachSpanishEnclitics(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetSpanish) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        TBaseExprWord& pronoun = *words.WordAt(i + 1);
        // Pronouns that PlaceSpanishPronouns moved in front of a verb carry the mark and must not
        // be joined to the word before them.
        if (pronoun.PronounPosition != PositionConjoint || pronoun.HasFeature(FeatMovedByRule)) continue;
        const int code = word.GetTargetFormCode();
        if (!sentence.IsVerb(i) && !sentence.IsInfinitiveForm(i) && !keepsEnclitic(code)) continue;
        const QString t = word.OutputText;
        const QString u = pronoun.OutputText;
        if (t.isEmpty() || !target::InTagList(u, EncliticPronouns)) continue;
        const QString lowered = t.toLower();
        QString d;
        if (code == FormCodeImperative && word.GetTargetPersonNumber() == PersonNumberSecondPlural &&
            u.toLower() == u"os"_s &&
            (lowered.endsWith(u"ad"_s) || lowered.endsWith(u"id"_s) || lowered.endsWith(u"ed"_s))) {
            // The plural imperative loses its "d" before "os": "sentad" is cut to "sent" and
            // becomes "sentaos", "poned" gives "poneos", and "vestid" gives "vestíos" with its
            // accent already in the ending.
            const QChar vowel = lowered.at(lowered.size() - 2);
            const QString ending = vowel == u'a' ? u"aos"_s : vowel == u'i' ? u"íos"_s : u"eos"_s;
            d = t.left(t.size() - 2) + ending;
        } else if (code == FormCodeImperative && word.GetTargetPersonNumber() == PersonNumberFirstPlural &&
                   lowered.endsWith(u"mos"_s) && u.toLower() == u"nos"_s) {
            // The final "s" is dropped before "nos": "sentemos" gives "sentemonos", and the accent
            // step below makes it "sentémonos".
            d = t.left(t.size() - 1) + u;
        } else {
            d = t + u;
        }
        // The verb is passed as it was before joining, because its own ending decides about the
        // accent.
        word.OutputText = withWrittenAccent(t, d);
        // The pronoun is now part of the verb's text and would otherwise be written twice.
        pronoun.OutputText.clear();
    }
}

void ContractSpanishWords(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetSpanish) return;
    TBaseExprWords& words = *sentence.GetWords();
    // Repeats while something changes, since one contraction can make another possible. The limit
    // ends the loop even if a result keeps matching a row.
    for (int i = 0; i < words.GetCount(); ++i)
        for (int pass = 0; pass < target::MaxContractionRepeats && contractSpanishOnce(words, i); ++pass) {}
}

void AttachSpanishCliticsToInfinitive(TBaseExpression& sentence) {
    if (sentence.TargetLanguage != TargetSpanish) return;
    TBaseExprWords& words = *sentence.GetWords();
    for (int i = 0; i + 1 < words.GetCount(); ++i) {
        TBaseExprWord& word = *words.WordAt(i);
        TBaseExprWord& clitic = *words.WordAt(i + 1);
        if (word.WordClass != ClassInfinitive || !isExactClitic(clitic.OutputText)) continue;
        // A clitic followed by a verb form belongs to that verb and stands before it, so it is not
        // joined to the infinitive.
        if (i + 2 < words.GetCount() && InSet(SpanishVerbFormClasses(), words.WordAt(i + 2)->WordClass))
            continue;
        // No accent step is needed for a single clitic: an infinitive in "r" keeps its stress
        // without one, as in "verlo".
        word.OutputText += clitic.OutputText;
        clitic.ProducesOutput = 0;
        clitic.OutputText.clear();
    }
}

} // namespace wf
