#include "engine/words/word_generation.h"

#include "dictionary/grammar/case_form_mapping.h"
#include "dictionary/grammar/grammar_codes.h"
#include "dictionary/grammar/word_types.h"
#include "dictionary/rules/surface_rules.h"
#include "engine/engine_codes.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/word_sentence.h"
#include "foundation/encodings/text_formats.h"
#include "foundation/language/language_table.h"
#include "foundation/settings/trans_settings.h"
#include "foundation/text/case_patterns.h"
#include "foundation/text/text_primitives.h"
#include "morphology/english_comparison.h"
#include "morphology/english_word_forms.h"
#include "morphology/german_verb.h"
#include "morphology/german_word_forms.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Word k of the list: a word in it straight from the list, anything else (the placeholder) as GetWord
// gives it. The generation helpers ask for many words per word generated.
Q_ALWAYS_INLINE TBaseExprWord* wordOf(TBaseExprWords& list, int k) {
    if (TBaseExprWord* w = list.WordAt(k)) return w;
    return list.GetWord(k);
}

// Features and group flags read by generation.
constexpr int FormAfterModal = 98;            // bare infinitive
constexpr int FormToInfinitive = 99;          // infinitive with "to"

bool isSet(int value) { return value >= 1; }

int firstSet(std::initializer_list<int> values) {
    for (int v : values)
        if (isSet(v)) return v;
    return 0;
}

TCase firstSetCase(std::initializer_list<TCase> values) {
    for (TCase v : values)
        if (v >= CaseNominative) return v;
    return CaseNone;
}

// The source case of a group in the target generator's numbering (an English source's cases as the
// Hungarian generator numbers them).
TCase sourceGroupCase(int source, int target, const TBaseExprGroup& group) {
    return CaseFromCode(AdjustCodeEnglishHungarian(source, target, CaseCode(group.Case)));
}

int firstGender(std::initializer_list<int> values) {
    for (int v : values)
        if (v >= 0) return v;
    return -1;
}

bool endsWithAny(QStringView text, std::initializer_list<QStringView> endings) {
    for (QStringView e : endings)
        if (text.endsWith(e)) return true;
    return false;
}

// The text ends with the character (read without a call, and without detaching a shared text).
inline bool endsWithChar(const QString& text, char16_t c) {
    return !text.isEmpty() && text.back() == c;
}

bool isAnyOf(QStringView text, std::initializer_list<QStringView> words, Qt::CaseSensitivity cs) {
    if (cs == Qt::CaseSensitive) {
        // Words of another length are told apart here, without a call.
        for (QStringView w : words)
            if (text.size() == w.size() && text == w) return true;
        return false;
    }
    for (QStringView w : words)
        if (text.compare(w, cs) == 0) return true;
    return false;
}

// The word and code of a rendering line ("Haus *n"), trimmed, as views into the line: split at the first
// " *"; without one the whole line is the word.
void splitRenderingView(QStringView text, QStringView& word, QStringView& code) {
    const qsizetype star = FindStarMark(text);
    if (star < 0) {
        word = text.trimmed();
        code = QStringView();
        return;
    }
    word = text.first(star).trimmed();
    code = text.sliced(star + 2).trimmed();
}

QString cutVerbCode(const QString& code) {
    for (int k = 0; k < code.size(); ++k) {
        switch (code[k].unicode()) {
        case u'†':
        case u'‡':
        case u'/':
        case u'đ':
        case u'÷': return code.left(k);
        default: break;
        }
    }
    return code;
}

void appendPart(QString& text, const QString& part) {
    if (part.isEmpty()) return;
    text += part;
    text += u' ';
}

// The parts joined by blanks without the blank after the last: the text goes through finish(), which
// trims it, so it reads as appendPart's. A text of one part is that part itself, with nothing copied.
void appendSpaced(QString& text, const QString& part) {
    if (part.isEmpty()) return;
    if (!text.isEmpty()) text += u' ';
    text += part;
}

bool isInvertedVerb(TBaseExprWords& list, int i) {
    TBaseExprWord* w = wordOf(list, i);
    if (w->HasFeature(FeatRenderedAsVerb)) return true;
    if (list.Expression && list.Expression->IsVerb(i)) return true;
    const int f = w->TargetFormCode;
    return (f >= 1 && f <= 16) || f == 61 || f == 62 || f == 71 || f == 72;
}

// The German text of a verb word: the lines before the last are kept (reflexives and "sein"
// possessives generated), the last is conjugated and its parts placed in plain or inverted order.
QString generateGermanVerb(TBaseExprWords& list, int i, const QStringList& lines, const TWordGrammar& g,
                           TTranslationInfo& info) {
    TBaseExprWord* w = wordOf(list, i);
    QString copied;
    // The copied words without the reflexive, which the record keeps apart (the German target rules place
    // both and would write the reflexive twice: "entscheiden uns uns").
    QString fixedWords;
    for (int k = 0; k + 1 < lines.size(); ++k) {
        QString word, code;
        SplitRenderingLine(lines[k], word, code);
        const bool reflexive = word == u"sich"_s || word == u"sichD"_s;
        const bool after61 = k > 0 && lines[k - 1].endsWith(u"*61"_s);
        // An infinitive whose reflexive the target rules wrote at the start of its phrase.
        if (reflexive && !after61 && w->HasFeature(FeatReflexiveWrittenBefore)) continue;
        if (reflexive && !after61) {
            const QString r = GenerateGermanForm(
                code.isEmpty() ? word + u" *60"_s : lines[k], g.Gender, g.Number, g.PersonNumber,
                CaseCode(g.Case), g.FormCode, g.TargetVoice, g.SubjectGender, g.SubjectNumber,
                g.DeclensionKind, g.Comparison, g.Negation, false, false, false, false);
            info.ReflexiveText = r;
            appendPart(copied, r);
            continue;
        }
        if (word.startsWith(u"sein"_s) &&
            isAnyOf(word, {u"sein", u"seine", u"seiner", u"seines", u"seinem", u"seinen"}, Qt::CaseSensitive)) {
            const QString possessive = GetGermanPossessiveStem(g.PersonNumber, g.SubjectGender) + word.mid(4);
            appendPart(copied, possessive);
            appendPart(fixedWords, possessive);
            continue;
        }
        if (k == 0 && word == u"man"_s &&
            (w->WordClass == ClassDePastSubjunctiveOnlyPlural ||
             w->WordClass == ClassDePastSubjunctiveOnlyIhr))
            continue;
        appendPart(copied, word);
        appendPart(fixedWords, word);
    }
    info.FixedWords = fixedWords;
    QString word, code;
    SplitRenderingLine(lines.last(), word, code);
    // A verb with a word of its phrase joined by a no-break space ("leid tun"): the phrase word trails the
    // finite verb as a separated part does.
    word.replace(QChar(0x00A0), u' ');
    const TDeuCzasRozbior form = BuildGermanVerbForm(
        word, cutVerbCode(code), g.FormCode, g.TargetVoice, g.PersonNumber, CaseCode(g.Case), g.Number,
        g.Gender, g.DeclensionKind, g.Comparison, g.Negation, w->HasFeature(FeatUndeclinedForm));
    info.Auxiliary = form.Auxiliary;
    info.MainForm = w->HasFeature(FeatGermanMan) ? u"man "_s + form.MainForm : form.MainForm;
    info.TrailingPart = form.TrailingPart;
    info.MiddlePart = form.MiddlePart;
    const bool hasAux = !info.Auxiliary.isEmpty();
    QString text;
    if (hasAux && w->HasFeature(FeatAuxiliaryLast)) {
        text = copied;
        appendPart(text, info.MiddlePart);
        appendPart(text, info.MainForm);
        text = text.trimmed() + u' ' + info.Auxiliary;
        return text;
    }
    // The parts and their blanks written into one buffer.
    text.reserve(copied.size() + info.Auxiliary.size() + info.MiddlePart.size() + info.MainForm.size() +
                 info.TrailingPart.size() + 4);
    if (isInvertedVerb(list, i)) {
        if (hasAux) {
            appendPart(text, info.Auxiliary);
            text += copied;
            appendPart(text, info.MiddlePart);
            appendPart(text, info.MainForm);
        } else {
            appendPart(text, info.MainForm);
            text += copied;
            appendPart(text, info.MiddlePart);
            appendPart(text, info.TrailingPart);
        }
    } else {
        text += copied;
        if (hasAux) {
            appendPart(text, info.Auxiliary);
            appendPart(text, info.MiddlePart);
            appendPart(text, info.MainForm);
        } else {
            appendPart(text, info.MainForm);
            appendPart(text, info.MiddlePart);
            appendPart(text, info.TrailingPart);
        }
    }
    return text;
}

class TGermanWordGenerator final : public TTargetWordGenerator {
public:
    QString Generate(TBaseExprWords& list, int i, const QStringList& input, TWordGrammar& g,
                     TTranslationInfo& info) const override {
        TBaseExprWord* w = wordOf(list, i);
        TBaseExprGroup* group = w->GetGroup();
        const bool inGroup = list.IsRealGroup(group);
        QStringList lines = input;
        if (lines.isEmpty()) return QString();
        if (!isSet(g.DeclensionKind) && inGroup) g.DeclensionKind = group->DeclensionKind;
        // Views into the lines, which the caller's list keeps alive.
        QStringView lastWord, lastCode;
        splitRenderingView(lines.constLast(), lastWord, lastCode);
        if (w->HasFeature(FeatGermanForm19To17) && g.FormCode == 19) g.FormCode = 17;
        if (inGroup && group->HasFlag(GFlagGermanForm2And6To5) && (g.FormCode == 2 || g.FormCode == 6))
            g.FormCode = 5;
        if (inGroup && group->HasFlag(GFlagGermanForm2And6To5) && g.FormCode == 7) g.FormCode = 12;
        // The conditional perfect is said with the subjunctive pluperfect: "hätte gesagt", "wäre gegangen",
        // not "würde gesagt haben".
        if (g.FormCode == 15) g.FormCode = 12;
        if (g.FormCode == 10 && endsWithAny(lastWord, {u"sein", u"werden", u"können", u"dürfen", u"wollen",
                                                      u"sollen", u"mögen", u"stehen", u"haben", u"müssen"}))
            g.FormCode = 5;
        if (list.Expression && list.IsValidIndex(i + 1) && list.Expression->IsInfinitive(i + 1)) {
            if (g.FormCode == 6) {
                g.FormCode = 2;
            } else if (g.FormCode == 7 && isAnyOf(lastWord, {u"sein", u"werden", u"können", u"dürfen", u"wollen",
                                                             u"sollen", u"mögen", u"haben", u"müssen"},
                                                  Qt::CaseSensitive)) {
                g.FormCode = 72;
            }
        }
        if (g.FormCode == 50 && g.ArticleGender < 0) g.ArticleGender = 3;
        if (g.Number == 2 && lines.size() == 3) {
            QString a, b, c, code;
            SplitRenderingLine(lines.at(0), a, code);
            SplitRenderingLine(lines.at(1), b, code);
            SplitRenderingLine(lines.at(2), c, code);
            if (a == u"was"_s && b == u"für"_s && c == u"ein"_s) {
                lines.removeLast();
                splitRenderingView(lines.constLast(), lastWord, lastCode);
            }
        }
        if (g.Category == CatVerb) return finish(list, i, generateGermanVerb(list, i, lines, g, info));

        const bool lastOfGroup = inGroup && group->Last == i;
        bool nameFlag =
            lastOfGroup && w->HasFeature(FeatMovedNameModifier) &&
            (w->HasFeature(FeatFirstName) || w->HasFeature(FeatLastName) || w->HasFeature(FeatNameRelated));
        // A line marked "*@" turns the name flag off (looked for only when it is on).
        for (qsizetype k = 0; nameFlag && k < lines.size(); ++k)
            if (ContainsText(lines.at(k), u"*@")) nameFlag = false;
        const bool compound = compoundJoin(list, i, group, lines, lastWord, lastCode, info);
        // Verb readings never give the article.
        const bool articleLines =
            !(w->WordClass > ClassNoOutput && CategoryOfClass(w->WordClass, list.SourceLanguage) == CatVerb) &&
            !(list.SourceLanguage == LanguageEnglish && w->HasFeature(FeatPassiveParticiple));
        QString text;
        for (int k = 0; k < lines.size(); ++k) {
            // The last line was split above.
            QStringView word, code;
            if (k + 1 == lines.size()) {
                word = lastWord;
                code = lastCode;
            } else {
                splitRenderingView(lines.at(k), word, code);
            }
            if (w->HasFeature(FeatUnitStaysSingular) && isAnyOf(word, {u"Gramm", u"Kilogramm", u"Pfund"}, Qt::CaseSensitive))
                g.Number = 1;
            QString line = lines.at(k);
            if (code.isEmpty() && word == u"sichD"_s) line = u"sichD *60"_s;
            if (code == u"60"_s && (word == u"ihr"_s || word == u"Ihr"_s) &&
                (w->BaseForm == u"wy"_s || w->BaseForm == u"Wy"_s))
                line = word.toString() + u"Z *60"_s;
            if (k == 0 && articleLines && code != u"99"_s && code != u"60a"_s && code != u"60b"_s &&
                !w->HasFeature(FeatArticleKeptAsWritten) &&
                isAnyOf(word, {u"der", u"die", u"das", u"ein", u"eine", u"eines"}, Qt::CaseSensitive)) {
                if (!inGroup) {
                    appendSpaced(text, word.toString());
                    continue;
                }
                const bool definite = isAnyOf(word, {u"der", u"die", u"das"}, Qt::CaseSensitive);
                const QString article = GenerateGermanForm(
                    definite ? u"der *60"_s : u"ein *60"_s, g.ArticleGender, g.ArticleNumber, g.PersonNumber,
                    CaseCode(g.ArticleCase), g.FormCode, g.TargetVoice, g.ArticleGender, g.ArticleNumber,
                    g.DeclensionKind, 0, 0, false, false, false, false);
                info.ArticleText = article;
                appendSpaced(text, article);
                continue;
            }
            QString form =
                GenerateGermanForm(line, g.Gender, g.Number, g.PersonNumber, CaseCode(g.Case), g.FormCode,
                                   g.TargetVoice, g.SubjectGender, g.SubjectNumber, g.DeclensionKind,
                                   g.Comparison, g.Negation, w->HasFeature(FeatUndeclinedForm),
                                   g.Category == CatAdverb, compound, nameFlag && k == lines.size() - 1);
            if (k + 2 == lines.size() && !isSet(g.Comparison))
                form = reinflectedCitationAdjective(word, code, lastCode, form);
            // A first determiner coded 60 is the group's article: no other goes in front.
            if (k == 0 && code == u"60"_s && articleLines && inGroup) info.ArticleText = form;
            appendSpaced(text, form);
        }
        return finish(list, i, text);
    }

private:
    // A rendering of several words writes its adjective as it stands before the noun in the nominative
    // without an article ("hoher Blutdruck", "neues Jahr"): the generator, taking that form for the lemma,
    // adds its ending to the written one ("hoheren"). The ending goes on the stem instead ("hohen"). An
    // adjective written with -e needs nothing: the generator joins its endings to the -e already.
    static QString reinflectedCitationAdjective(QStringView word, QStringView code, QStringView nounCode,
                                                const QString& form) {
        if (!code.startsWith(u"70") || nounCode.isEmpty() || word.size() < 4 || form.size() <= word.size() ||
            !form.startsWith(word))
            return form;
        if (CodeCategory(nounCode, LanguageGerman, false) != CatNoun) return form;
        const int gender = GrammarCodeGender(nounCode, LanguageGerman, false);
        const QStringView ending = gender == 1 ? u"er" : gender == 3 ? u"es" : QStringView();
        if (ending.isEmpty() || !word.endsWith(ending)) return form;
        return word.chopped(2).toString() + form.mid(word.size());
    }

    // A noun followed in its group by a noun of the same case is the first part of a compound.
    // word and code: the split last line (the only one when this applies).
    // group: the word's group as Generate asked it (nothing writes to a group in between).
    static bool compoundJoin(TBaseExprWords& list, int i, TBaseExprGroup* group, const QStringList& lines,
                             QStringView word, QStringView code, TTranslationInfo& info) {
        TBaseExprWord* w = wordOf(list, i);
        if (!list.IsRealGroup(group) || group->GroupType != GroupTypeNoun || lines.size() != 1 || group->Last <= i)
            return false;
        TBaseExprWord* next = wordOf(list, i + 1);
        if (next->Category != CatNoun) return false;
        if (!(next->RuleValue2 == w->RuleValue2 ||
              (w->RuleValue2 == CaseNominative && next->RuleValue2 < CaseNominative)))
            return false;
        for (TFeature f : {FeatDayName, FeatMonthName, FeatYear, FeatMovedNameModifier, FeatMovedByRule,
                           FeatNoReading, FeatFirstName, FeatLastName, FeatNameRelated})
            if (w->HasFeature(f)) return false;
        for (TFeature f : {FeatMovedNameModifier, FeatMovedByRule, FeatNoReading, FeatFirstName, FeatLastName,
                           FeatNameRelated, FeatAddressToken})
            if (next->HasFeature(f)) return false;
        if (word.endsWith(u'-')) {
            info.JoinKind = 2;
            return false;
        }
        if (w->Category != CatNoun || code.isEmpty() ||
            CodeCategory(code, LanguageGerman, false) != CatNoun)
            return false;
        const int gender = GrammarCodeGender(code, LanguageGerman, false);
        static const QString vowels = u"aeiouäöüy"_s;
        const bool eAfterConsonant = word.size() >= 2 && word.endsWith(u'e') && !vowels.contains(word[word.size() - 2]);
        info.JoinKind = gender == 2 && (endsWithAny(word, {u"ung", u"ion", u"ik", u"ie"}) || eAfterConsonant) ? 1 : 3;
        return true;
    }

    static QString finish(TBaseExprWords& list, int i, QString text) {
        TBaseExprWord* w = wordOf(list, i);
        text = std::move(text).trimmed();
        if (endsWithChar(text, u'÷')) text.back() = u'-';
        if (endsWithChar(text, u'-')) w->AddFeature(FeatEndsWithHyphen);
        if (w->HasEntryOption(EntryOptionHyphenStartOrMovableAdjective)) {
            TBaseExprGroup* group = w->GetGroup();
            if (list.IsRealGroup(group) && group->Last > i &&
                InSet(HyphenJoiningClasses(), wordOf(list, i + 1)->WordClass))
                text += u'-';
        }
        return text;
    }
};

// A modal or "to" before word i: the infinitive goes bare.
bool followsModal(TBaseExprWords& list, int i) {
    for (int k = i - 1; k >= 0; --k) {
        TBaseExprWord* w = wordOf(list, k);
        TBaseExprGroup* group = w->GetGroup();
        if (w->Category == CatAdverb || !w->ProducesOutput || (list.IsRealGroup(group) && group->InKindSet1or2())) {
            if (k == 0) return false;
            continue;
        }
        const QString t = w->GetMainTranslation().trimmed();
        if (t.compare(u"one can"_s, Qt::CaseInsensitive) == 0) return false;
        if (isAnyOf(t, {u"will", u"would", u"shall", u"to"}, Qt::CaseInsensitive)) {
            return !(list.SourceLanguage == LanguageSpanish && w->BaseForm == u"voluntad"_s);
        }
        if (t.endsWith(u"able to"_s)) return true;
        const QStringList tokens = t.toLower().split(u' ', Qt::SkipEmptyParts);
        for (const QString& m : {u"can"_s, u"cannot"_s, u"may"_s, u"must"_s, u"could"_s, u"might"_s, u"should"_s,
                                 u"let"_s})
            if (tokens.contains(m)) return true;
        return tokens.contains(u"need"_s) && t.contains(u"not"_s);
    }
    return false;
}

// The lines in the English spelling the setting chooses (British or American); codes stay. A line none of
// whose words changes spelling (nearly every line) is kept as it is.
QStringList spelledForSetting(const QStringList& lines, int variant) {
    if (variant != EnglishVariantBritish && variant != EnglishVariantAmerican) return lines;
    QStringList out = lines;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        const qsizetype star = FindStarMark(line);
        const QStringView words = QStringView(line).first(star < 0 ? line.size() : star);
        // Each word between blanks (empty ones included, as a split gives them).
        bool changes = false;
        for (qsizetype from = 0; from <= words.size() && !changes;) {
            qsizetype to = from;
            while (to < words.size() && words[to] != u' ')
                ++to;
            const QStringView t = words.sliced(from, to - from);
            const QString* other = OtherEnglishSpelling(t, variant);
            changes = other && *other != t;
            from = to + 1;
        }
        if (!changes) continue;
        QStringList tokens = words.toString().split(u' ');
        for (QString& t : tokens)
            t = ConvertEnglishSpelling(t, variant);
        out[n] = tokens.join(u' ') + (star < 0 ? QString() : line.mid(star));
    }
    return out;
}

quint64 groupFlagBits(const TBaseExprGroup* group) { return group ? quint64(group->Flags.to_ullong()) : 0; }

class TEnglishWordGenerator final : public TTargetWordGenerator {
public:
    QString Generate(TBaseExprWords& list, int i, const QStringList& lines, TWordGrammar& g,
                     TTranslationInfo& info) const override {
        TBaseExprWord* w = wordOf(list, i);
        TBaseExprGroup* group = w->GetGroup();
        const bool inGroup = list.IsRealGroup(group);
        // One line (nearly every rendering) is the text as it stands: no joined copy is made.
        const QStringList spelled = spelledForSetting(lines, list.Settings().EnOutputText);
        QString text =
            spelled.size() == 1 && !spelled.constFirst().isNull() ? spelled.constFirst() : spelled.join(u' ');
        if (w->HasEntryOption(EntryOptionNess)) text += u"ness"_s;
        if (g.FormCode == FormToInfinitive && followsModal(list, i)) g.FormCode = FormAfterModal;
        if (g.TargetVoice == 2 && list.SourceLanguage != LanguagePolish && list.SourceLanguage != LanguageGerman)
            w->AddFeature(FeatEnglishPassive);
        // Polish "kłamać" is the "lie" of lying, with its own forms.
        if (list.SourceLanguage == LanguagePolish &&
            (w->BaseForm.contains(u"kłamać"_s) || w->BaseForm.contains(u"okłamywać"_s))) {
            if (text == u"lie"_s || text == u"to lie"_s)
                text += u'2';
            else if (text.startsWith(u"lie "_s))
                text.insert(3, u'2');
            else if (text.startsWith(u"to lie "_s))
                text.insert(6, u'2');
        }
        // A German noun whose rendering the dictionary gives in the plural ("Strass": "rhinestones") keeps
        // that form in the plural instead of a second ending ("rhinestoneses").
        if (list.SourceLanguage == LanguageGerman && g.Category == CatNoun && g.Number == 2) {
            const qsizetype star = FindStarMark(text);
            const QStringView bare = QStringView(text).first(star < 0 ? text.size() : star).trimmed();
            if (bare.size() > 3 && !bare.contains(u' ') && bare.endsWith(u"es"_s) && !bare.front().isUpper() &&
                !QStringView(u"sxzi").contains(bare.at(bare.size() - 3)))
                return bare.toString();
        }
        QString result = GenerateEnglishForm(text, g.ClassByte, g.Number, g.Gender, g.SubjectGender,
                                             g.PersonNumber, g.FormCode, CaseCode(g.Case), g.Negation,
                                             inGroup ? GroupKindCode(group->Kind) : 0, w->Features,
                                             w->EntryOptions, inGroup ? groupFlagBits(group) : 0)
                             .trimmed();
        w->ExcludeFeature(FeatEndsWithHyphen);
        const bool marked = info.Bytes[1] != 0;
        if (endsWithChar(result, u'÷') || QStringView(result).startsWith(u"of% ") || marked) {
            const bool doubleMark = result.endsWith(u"÷÷"_s);
            result.remove(u'÷');
            if (result.startsWith(u"of% "_s)) result.remove(0, 4);
            if (inGroup && group->Last == i) {
                result.prepend(u"of "_s);
            } else if (doubleMark) {
                result += u'-';
                w->AddFeature(FeatEndsWithHyphen);
            }
        }
        if (isSet(g.Comparison)) result = GetEnglishComparison(result, g.Comparison);
        return result;
    }
};

} // namespace

void SplitRenderingLine(const QString& line, QString& word, QString& code) {
    QStringView wordView, codeView;
    splitRenderingView(line, wordView, codeView);
    // A line without a code and without blanks at its ends is its own word: shared, not copied.
    word = wordView.size() == line.size() ? line : wordView.toString();
    code = codeView.toString();
}

QString TTargetWordGenerator::Generate(TBaseExprWords&, int, const QStringList& lines, TWordGrammar&,
                                       TTranslationInfo&) const {
    QStringList words;
    for (const QString& line : lines) {
        QString word, code;
        SplitRenderingLine(line, word, code);
        if (!word.isEmpty()) words << word;
    }
    return words.join(u' ');
}

const TTargetWordGenerator& WordGeneratorFor(int targetLanguage) {
    static const TGermanWordGenerator german;
    static const TEnglishWordGenerator english;
    static const TTargetWordGenerator other;
    if (targetLanguage == LanguageGerman) return german;
    if (targetLanguage == LanguageEnglish) return english;
    return other;
}

namespace {

// The real group of word k, or null (tested on the group as assigned: the empty group is not reset).
inline TBaseExprGroup* realGroupOf(TBaseExprWords& list, int k) {
    if (!list.IsValidIndex(k)) return nullptr;
    TBaseExprWord* w = wordOf(list, k);
    // A real group is handed out as assigned (only the empty group is reset on the way).
    const TBaseExprGroup* group = w->AssignedGroup();
    return list.IsRealGroup(group) ? const_cast<TBaseExprGroup*>(group) : nullptr;
}

// A source gender value carried into the target's terms; -1 when the pair gives none.
int mappedGender(TBaseExprWords& list, int value, const TBaseExprWord* by) {
    if (value < 0) return -1;
    const int mapped = MapFormCode(list.SourceLanguage, list.TargetLanguage, value, by->Features);
    return mapped >= 0 ? mapped : -1;
}

// The first NumberFormClass set on a word of k's group, scanning back from k.
int numeralKindBefore(TBaseExprWords& list, int k) {
    TBaseExprGroup* g = realGroupOf(list, k);
    if (!g) return 0;
    for (int j = k; j >= g->First; --j)
        if (wordOf(list, j)->NumberFormClass > 0) return wordOf(list, j)->NumberFormClass;
    return 0;
}

// The real groups of word i and of its related gender, number and case words (null for none).
struct TArticleGroups {
    TBaseExprGroup* Own = nullptr;
    TBaseExprGroup* Gender = nullptr;
    TBaseExprGroup* Number = nullptr;
    TBaseExprGroup* Case = nullptr;
};

void articleGrammar(TBaseExprWords& list, int i, const TTranslation* candidate, const TArticleGroups& groups,
                    TWordGrammar& g) {
    TBaseExprWord* w = wordOf(list, i);
    TBaseExprGroup* group = groups.Own;
    const bool head = w->HasFeature(FeatGroupHead);
    TBaseExprGroup* genderGroup = groups.Gender;
    TBaseExprGroup* numberGroup = groups.Number;
    TBaseExprGroup* caseGroup = groups.Case;
    g.ArticleGender = group ? group->RenderedGender : -1;
    if (g.ArticleGender < 0)
        g.ArticleGender = head ? g.Gender : (genderGroup ? genderGroup->TargetGender : -1);
    // An unknown head has no German gender to give: its article is the neuter one, as for most loanwords
    // ("das Zorblax"), rather than none.
    if (g.ArticleGender < 0 && group && list.TargetLanguage == LanguageGerman) {
        int headIndex = group->Last;
        for (int k = group->First; k <= group->Last; ++k)
            if (wordOf(list, k)->HasFeature(FeatGroupHead)) headIndex = k;
        if (list.IsValidIndex(headIndex) && wordOf(list, headIndex)->Guessed) g.ArticleGender = 3;
    }
    g.ArticleNumber = group ? group->RenderedNumber : 0;
    if (!isSet(g.ArticleNumber))
        g.ArticleNumber =
            head ? g.Number : (numberGroup ? firstSet({numberGroup->TargetNumber, numberGroup->Number}) : 0);
    const TCase ownCase = head ? (candidate ? candidate->Info.TargetCaseCode : CaseNone) : w->RuleValue2;
    g.ArticleCase = firstSetCase(
        {ownCase, caseGroup ? caseGroup->TargetCase : CaseNone,
         caseGroup ? sourceGroupCase(list.SourceLanguage, list.TargetLanguage, *caseGroup) : CaseNone});
}

// Polish number-word agreement: the numeral kind decides case and number.
void applyPolishNumeralKind(TWordGrammar& g, int ownKind, int secondKind, bool ownFirst) {
    const int kind = ownFirst && ownKind > 0 ? ownKind : (secondKind > 0 ? secondKind : ownKind);
    g.NumeralKind = kind;
    if (kind == 1 && (g.Case == CaseNone || g.Case == CaseNominative || g.Case == CaseAccusative))
        g.Case = CaseGenitive;
    if (kind == 2) g.Case = CaseGenitive;
    if (kind == 3) {
        g.Case = CaseGenitive;
        g.Number = 1;
    }
}

} // namespace

void GetArticleGrammar(TBaseExprWords& list, int i, const TTranslation* candidate, TWordGrammar& g) {
    if (!list.IsValidIndex(i)) return;
    const TRelatedWords related = FindRelatedWords(list, i);
    articleGrammar(list, i, candidate,
                   {realGroupOf(list, i), realGroupOf(list, related.GenderWord), realGroupOf(list, related.NumberWord),
                    realGroupOf(list, related.CaseWord)},
                   g);
}

TWordGrammar GatherWordGrammar(TBaseExprWords& list, int i, const TTranslation* candidate) {
    TWordGrammar g;
    if (!list.IsValidIndex(i)) return g;
    TBaseExprWord* w = wordOf(list, i);
    TBaseExprGroup* group = realGroupOf(list, i);
    const int source = list.SourceLanguage;
    const int target = list.TargetLanguage;
    static const TTranslationInfo none;
    const TTranslationInfo& info = candidate ? candidate->Info : none;

    // 1. The agreement subject.
    g.SubjectNumber = w->RuleValue7 > 0 ? w->RuleValue7 : 0;
    g.SubjectGender = w->RuleValue8 >= 0 ? w->RuleValue8 : -1;
    g.SubjectPersonNumber = w->RuleValue9 > 0 ? w->RuleValue9 : 0;
    TAgreementSubject subject;
    int ownNumeralKind = 0;
    // Without a subject searched for, its number word is none.
    TBaseExprGroup* subjectNumberGroup = nullptr;
    if (g.SubjectGender < 0 || !isSet(g.SubjectNumber)) {
        subject = FindAgreementSubject(list, i);
        if (g.SubjectGender < 0) {
            if (TBaseExprGroup* sg = realGroupOf(list, subject.GenderWord))
                g.SubjectGender = sg->TargetGender >= 0
                                      ? sg->TargetGender
                                      : mappedGender(list, sg->Gender, wordOf(list, subject.GenderWord));
        }
        subjectNumberGroup = realGroupOf(list, subject.NumberWord);
        TBaseExprGroup* ng = subjectNumberGroup;
        if (!isSet(g.SubjectNumber) && ng) {
            g.SubjectNumber =
                ng->TargetNumber == 1 && ng->HasFlag(GFlagSubjectCountsPlural) ? 2 : ng->TargetNumber;
            if (!isSet(g.SubjectNumber))
                g.SubjectNumber = firstSet({ng->Number, wordOf(list, subject.NumberWord)->Number});
        }
        // The numeral kinds count only for a Polish target.
        if (target == LanguagePolish && list.IsValidIndex(subject.Head))
            ownNumeralKind = numeralKindBefore(list, subject.Head);
        if (!isSet(g.SubjectPersonNumber) && ng) g.SubjectPersonNumber = firstSet({ng->TargetPersonNumber});
    }

    // 2. The related words.
    const TRelatedWords related = FindRelatedWords(list, i);
    const int genderWord = list.IsValidIndex(related.GenderWord) ? related.GenderWord : i;
    const int numberWord = list.IsValidIndex(related.NumberWord) ? related.NumberWord : i;
    const int caseWord = list.IsValidIndex(related.CaseWord) ? related.CaseWord : i;
    const int personWord = list.IsValidIndex(related.PersonWord) ? related.PersonWord : i;
    const int formWord = list.IsValidIndex(related.VerbFormWord) ? related.VerbFormWord : i;
    const int secondNumeralKind =
        target == LanguagePolish ? numeralKindBefore(list, caseWord == i ? i - 1 : caseWord) : 0;
    // The related words are mostly the word itself or the start of its chained group: each group is
    // looked up once.
    const auto groupAt = [&](int k, int seen, TBaseExprGroup* seenGroup) {
        return k == i ? group : k == seen ? seenGroup : realGroupOf(list, k);
    };
    TBaseExprGroup* genderGroup = groupAt(genderWord, -1, nullptr);
    TBaseExprGroup* numberGroup = groupAt(numberWord, genderWord, genderGroup);
    TBaseExprGroup* caseGroup = groupAt(caseWord, genderWord, genderGroup);
    TBaseExprGroup* personGroup = groupAt(personWord, genderWord, genderGroup);
    TBaseExprGroup* formGroup = groupAt(formWord, genderWord, genderGroup);
    TBaseExprWord* person = wordOf(list, personWord);

    // 3. Person and number.
    const bool polishNumeral = target == LanguagePolish && (ownNumeralKind > 0 || secondNumeralKind > 0);
    g.PersonNumber =
        firstSet({polishNumeral ? 9 : 0, w->TargetPersonNumber, person->TargetPersonNumber,
                  personGroup ? personGroup->TargetPersonNumber : 0, g.SubjectPersonNumber,
                  personGroup ? personGroup->PersonNumber : 0, person->PersonNumber, w->PersonNumber});
    const bool subjectPlainNumber =
        !(subjectNumberGroup && subjectNumberGroup->HasFlag(GFlagSubjectCountsPlural));
    if (((group && group->HasFlag(GFlagPersonFromSubjectNumber)) ||
         w->HasFeature(FeatPersonFromSubjectNumber)) &&
        subjectPlainNumber && isSet(g.SubjectNumber) &&
        (g.PersonNumber == 0 || g.PersonNumber == 3 || g.PersonNumber == 6 || g.PersonNumber == 36))
        g.PersonNumber = g.SubjectNumber >= 2 ? 6 : 3;
    if (source == LanguageEnglish && !isSet(w->TargetPersonNumber) && subjectNumberGroup) {
        // A German subject rendered by a plural-only noun ("The Netherlands is": Die Niederlande sind; "The
        // furniture is": Die Möbel sind) takes the plural verb like one made plural by a rule.
        const bool pluralRendering = target == LanguageGerman && subjectNumberGroup->RenderedNumber == 2;
        if (g.PersonNumber == 3 && subjectNumberGroup->Number <= 1 &&
            (subjectNumberGroup->TargetNumber == 2 || pluralRendering)) {
            g.PersonNumber = 6;
        } else if (g.PersonNumber == 6 && subjectNumberGroup->Number == 2 &&
                   subjectNumberGroup->TargetNumber == 1) {
            const QString base = wordOf(list, subject.NumberWord)->BaseForm;
            if (isAnyOf(base, {u"police", u"crew", u"dozen", u"party"}, Qt::CaseInsensitive))
                g.PersonNumber = 3;
        }
    }

    // 4. Verb form: the target value, else the source value carried over for the pair.
    g.SourceVerbForm = firstSet({formGroup ? formGroup->VerbForm : 0, w->FormCode});
    g.FormCode =
        firstSet({info.TargetFormCode, w->TargetFormCode, formGroup ? formGroup->TargetVerbForm : 0});
    if (!isSet(g.FormCode) && isSet(g.SourceVerbForm))
        g.FormCode = MapCaseCode(source, target, g.SourceVerbForm, w->HasFeature(FeatCaseMappingVariant),
                                 w->MappingValue, w->Aspect, g.SourceVerbForm);

    // 5. Voice.
    g.TargetVoice = w->TargetVoice > 0 ? w->TargetVoice : PairFormAdjustment(source, target, w->Voice);

    // 6. Case.
    g.Case = firstSetCase({info.TargetCaseCode, w->RuleValue2, caseGroup ? caseGroup->TargetCase : CaseNone,
                           caseGroup ? sourceGroupCase(source, target, *caseGroup) : CaseNone});
    if (target == LanguagePolish && (ownNumeralKind > 0 || secondNumeralKind > 0) && caseGroup &&
        caseGroup->Kind == KindPredicative && g.Case == CaseNominative)
        g.Case = CaseGenitive;

    // 7. Number.
    const bool numberFromSubject =
        (group && group->HasFlag(GFlagNumberFromSubject)) || w->HasFeature(FeatNumberFromSubject);
    TBaseExprWord* number = wordOf(list, numberWord);
    const bool ownNumberBarred = numberWord == i && w->HasFeature(FeatNoOwnNumberFallback);
    g.Number = firstSet({numberFromSubject ? g.SubjectNumber : 0, info.TargetNumberCode, w->TargetNumber,
                         numberGroup ? numberGroup->TargetNumber : 0, numberGroup ? numberGroup->Number : 0,
                         ownNumberBarred ? 0 : number->Number});

    // 8. Gender.
    const bool genderFromSubject =
        (group && group->HasFlag(GFlagGenderFromSubject)) || w->HasFeature(FeatGenderFromSubject);
    TBaseExprWord* gender = wordOf(list, genderWord);
    g.Gender =
        firstGender({info.TargetGenderCode > 0 ? info.TargetGenderCode : -1, w->TargetGender,
                     genderGroup && !w->HasFeature(FeatGenderFromSubject) ? genderGroup->TargetGender : -1,
                     // The gender the head's rendering gave the group ("Haus" neuter, whatever the source).
                     genderGroup && !w->HasFeature(FeatGenderFromSubject) ? genderGroup->RenderedGender : -1,
                     genderFromSubject ? g.SubjectGender : -1,
                     genderGroup ? mappedGender(list, genderGroup->Gender, gender) : -1,
                     mappedGender(list, gender->PersonValue, gender)});

    // 9. The article's values; Polish numeral agreement.
    articleGrammar(list, i, candidate,
                   {group, list.IsValidIndex(related.GenderWord) ? genderGroup : nullptr,
                    list.IsValidIndex(related.NumberWord) ? numberGroup : nullptr,
                    list.IsValidIndex(related.CaseWord) ? caseGroup : nullptr},
                   g);
    if (target == LanguagePolish && (ownNumeralKind > 0 || secondNumeralKind > 0))
        applyPolishNumeralKind(g, ownNumeralKind, secondNumeralKind, w->HasFeature(FeatOwnNumeralKind));

    // 10. Degree, negation, category and class byte.
    g.Comparison = w->DerivedValue > 0 ? w->DerivedValue : 0;
    g.Negation = w->Negation2 >= 0 ? w->Negation2 : firstSet({w->Negation1}); // 0 in the second code: not negated here
    g.DeclensionKind = w->RuleValue10 > 0 ? w->RuleValue10 : 0;
    g.Category = w->Category;
    if (candidate && candidate->ReadingIndex >= 0 && candidate->ReadingIndex < w->Meanings.GetCount()) {
        const TCategory category = w->Meanings.GetItem(candidate->ReadingIndex).Category;
        // A reading of a mixed class (noun or verb) leaves the category the analysis decided for the word:
        // "scream" read as a verb is conjugated as one.
        if (category != CatNone && category != CatUndecided) g.Category = category;
    }
    g.ClassByte = CategoryCode(w->SecondCategory != CatNone ? w->SecondCategory : w->Category);
    if (source == LanguageItalian && g.SubjectGender < 0) {
        const TSettingsSnapshot& settings = list.Settings();
        if ((g.PersonNumber == 1 && !settings.ItMaleSubject) ||
            (g.PersonNumber == 2 && !settings.ItPronounTuMale))
            g.SubjectGender = 3;
    }
    return g;
}

QString EnglishArticleFor(const QString& text, int articleKind) {
    if (articleKind < 1) return QString();
    // Only the first word counts: it is found without splitting the whole text.
    QStringView firstToken;
    for (const QStringView token : QStringView(text).tokenize(u' ', Qt::SkipEmptyParts)) {
        firstToken = token;
        break;
    }
    if (firstToken.isEmpty()) return QString();
    const QString first = firstToken.toString().toLower();
    // Texts that differ in length never compare equal, whatever their case.
    if (first.size() <= 3 && isAnyOf(first, {u"a", u"an", u"the"}, Qt::CaseInsensitive)) return QString();
    if (articleKind == 1) return u"the"_s;
    // Words spelt with a vowel but spoken with a "you" or "w" sound, and words with a silent h.
    static const QStringList consonantSound = {u"use"_s,      u"user"_s,     u"usual"_s,   u"useful"_s,
                                               u"unique"_s,   u"unit"_s,     u"united"_s,  u"union"_s,
                                               u"universe"_s, u"university"_s, u"uniform"_s, u"europe"_s,
                                               u"european"_s, u"one"_s,      u"once"_s};
    static const QStringList silentH = {u"hour"_s, u"honour"_s, u"honor"_s, u"honest"_s, u"heir"_s};
    auto inFamily = [&first](const QStringList& stems) {
        for (const QString& s : stems) {
            // Every test below is of a word that starts with the stem.
            if (!first.startsWith(s)) continue;
            if (first == s) return true;
            for (QStringView ending : {u"s", u"es", u"ly", u"ess", u"ably", u"able", u"ful", u"ed", u"ing", u"al",
                                       u"ally", u"ity", u"ities", u"ans", u"esty"})
                if (first.size() == s.size() + ending.size() && first.startsWith(s) && first.endsWith(ending))
                    return true;
            // "used", "users", "universities", "europeans": a longer word of the same stem.
            if (s.size() >= 4 && first.startsWith(s) && first.size() <= s.size() + 4 && s != u"one"_s) return true;
        }
        return false;
    };
    // Every stem of a family starts with its letter ("h"; "u", "e" or "o"): a word with another first letter
    // is of none.
    const QChar initial = first[0];
    if (initial == u'h' && inFamily(silentH)) return u"an"_s;
    static const QString vowels = u"aeéiouAEÉIOU"_s;
    if (!vowels.contains(initial) ||
        ((initial == u'u' || initial == u'e' || initial == u'o') && inFamily(consonantSound)))
        return u"a"_s;
    return u"an"_s;
}

QString ArticleFor(TBaseExprWords& list, int i, const QString& text, const TWordGrammar& g) {
    TBaseExprWord* w = wordOf(list, i);
    TBaseExprGroup* group = w->GetGroup();
    if (!list.IsRealGroup(group)) return QString();
    bool applies = w->IsFirstOutputOfGroup(false) && !w->HasFeature(FeatPredeterminer);
    if (!applies) {
        for (int k = i - 1; k >= 0; --k) {
            TBaseExprWord* p = wordOf(list, k);
            if (!p->ProducesOutput) continue;
            applies = p->GetGroup() == group && p->HasFeature(FeatPredeterminer);
            break;
        }
    }
    if (!applies) return QString();
    if (list.TargetLanguage == LanguageEnglish)
        return EnglishArticleFor(w->Prefix.trimmed().isEmpty() ? text : w->Prefix, group->ArticleKind);
    if (list.TargetLanguage == LanguageGerman)
        return GetGermanArticle(group->ArticleKind, g.ArticleGender, g.ArticleNumber,
                                CaseCode(g.ArticleCase));
    return QString();
}

namespace {

// The code a line of a rendering carries behind " *" ("annoyed *7"), with its blank; empty without one.
QString lineCode(const QString& line) {
    const qsizetype star = line.indexOf(u" *"_s);
    return star < 0 ? QString() : line.mid(star);
}

// A dictionary rendering that offers alternatives with spaced slashes writes one of them. Single words side
// by side ("be / become / get annoyed", "make / take a decision") give the first with what follows the last;
// a phrase before the first slash ("every trick in the book / in the handbook") stands alone. The rendering's
// code stays on the last line written.
QStringList firstAlternative(const QStringList& lines) {
    const qsizetype first = lines.indexOf(u"/"_s);
    if (first < 1) return lines;
    const QString code = lineCode(lines.last());
    qsizetype after = first;
    while (after + 1 < lines.size() && lines.at(after) == u"/"_s)
        after += 2;
    QStringList kept = lines.mid(0, first);
    if (first == 1 || lines.size() - after <= 1) kept += lines.mid(after);
    if (!code.isEmpty() && lineCode(kept.last()).isEmpty()) kept.last() += code;
    return kept;
}

// The texts and join code generation fills; the codes the candidate took over from its reading stay.
void clearGeneratedRecord(TTranslationInfo& info) {
    info.ArticleText.clear();
    info.Auxiliary.clear();
    info.MainForm.clear();
    info.ReflexiveText.clear();
    info.FixedWords.clear();
    info.TrailingPart.clear();
    info.MiddlePart.clear();
    info.JoinKind = 0;
}

void storeGenerationRecord(TBaseExprWords& list, int i, const TWordGrammar& g) {
    TBaseExprWord* w = wordOf(list, i);
    TGenerationRecord& r = w->GenerationRecord;
    r.WordClass = g.ClassByte;
    r.Number = g.Number;
    r.Gender = g.Gender;
    r.Case = CaseCode(g.Case);
    r.PersonNumber = g.PersonNumber;
    r.SourceVerbForm = g.SourceVerbForm;
    r.VerbFormCode = g.FormCode;
    r.SubjectGender = g.SubjectGender;
    r.SubjectNumber = g.SubjectNumber;
    r.Voice = g.TargetVoice;
    r.RuleValue = w->RuleValue5 > 0 ? w->RuleValue5 : 0;
    r.Negation = g.Negation;
    r.Comparison = g.Comparison;
    // After a preposition: the word before is one, a rule said so, or the French, Italian or Spanish rules
    // found no verb that governs the pronoun.
    const int target = list.TargetLanguage;
    const bool romanceTarget =
        target == LanguageFrench || target == LanguageItalian || target == LanguageSpanish;
    r.Marks[0] = (i > 0 && wordOf(list, i - 1)->Category == CatPreposition) ||
                 w->HasFeature(FeatAfterPreposition) ||
                 (romanceTarget && w->PronounPosition == PositionUngoverned);
    r.Marks[1] = w->HasFeature(FeatImpersonalVerb);
    r.Marks[2] = w->ConjugationForm != 0;
}

bool isCliticOf(const QString& text, std::initializer_list<QStringView> clitics) {
    return isAnyOf(text.trimmed(), clitics, Qt::CaseInsensitive);
}

// The negation particle of a French, Italian or Spanish target: before the word, or before the clitic
// pronoun in front of it.
void putNegationParticle(TBaseExprWords& list, int i, QString& text, const QString& particle,
                         std::initializer_list<QStringView> clitics, const TWordClassSet& verbForms) {
    TBaseExprWord* w = wordOf(list, i);
    const int source = list.SourceLanguage;
    const bool romanceSource = source == LanguageFrench || source == LanguageItalian ||
                               source == LanguageSpanish || source == LanguagePortuguese;
    if (i >= 2 && romanceSource) {
        for (int k = i - 1; k >= 0; --k) {
            TBaseExprWord* p = wordOf(list, k);
            if (!p->ProducesOutput) continue;
            if (isCliticOf(p->OutputText, clitics) && InSet(verbForms, wordOf(list, k + 1)->WordClass)) {
                p->OutputText = particle + p->OutputText;
                return;
            }
            break;
        }
    }
    (void)w;
    text = particle + text;
}

// Step of generation for the targets whose negation is a separate word.
void applyNegation(TBaseExprWords& list, int i, QString& text, const TWordGrammar& g) {
    if (!isSet(g.Negation) || text.isEmpty()) return;
    TBaseExprWord* w = wordOf(list, i);
    TBaseExprGroup* group = realGroupOf(list, i);
    const int target = list.TargetLanguage;
    const bool inNounGroup = group && group->GroupType == GroupTypeNoun;
    if (target == LanguageFrench) {
        if ((g.Negation == 1 || g.Negation == 2 || g.Negation == 4) &&
            (!inNounGroup || w->CategoryMark2 == 3 || g.TargetVoice == 2)) {
            QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
            if (g.FormCode == 10) {
                text = u"pas "_s + text;
            } else if (w->HasFeature(FeatFrenchPasAtEnd) || tokens.size() == 1 ||
                       isAnyOf(text, {u"y a", u"il y a", u"il n'y a"}, Qt::CaseSensitive)) {
                text += u" pas"_s;
            } else {
                const bool pronounFirst = isAnyOf(
                    tokens.first(), {u"se", u"me", u"te", u"nous", u"vous", u"en"}, Qt::CaseSensitive);
                tokens.insert(std::min<qsizetype>(pronounFirst ? 2 : 1, tokens.size()), u"pas"_s);
                text = tokens.join(u' ');
            }
        }
        if (w->HasFeature(FeatNoNegationParticle)) return;
        if (w->HasFeature(FeatFrenchNeBefore)) {
            text = u"ne "_s + text;
        } else if (inNounGroup && g.TargetVoice != 2) {
            text = u"non "_s + text;
        } else if (g.FormCode == 32 && text.startsWith(u"en "_s)) {
            text.insert(3, u"ne "_s);
        } else {
            putNegationParticle(list, i, text, u"ne "_s,
                                {u"me", u"m'", u"te", u"t'", u"le", u"la", u"l'", u"lui", u"les"},
                                FrenchVerbFormClasses());
        }
        return;
    }
    if (target == LanguageItalian || target == LanguageSpanish) {
        if (g.Negation == 5 || w->HasFeature(FeatNoNegationParticle)) return;
        if (target == LanguageItalian)
            putNegationParticle(list, i, text, u"non "_s,
                                {u"mi", u"ti", u"si", u"vi", u"ci", u"la", u"lo", u"l'", u"le", u"li"},
                                ItalianVerbFormClasses());
        else
            putNegationParticle(
                list, i, text, u"no "_s,
                {u"me", u"te", u"se", u"lo", u"la", u"los", u"las", u"nos", u"os", u"le", u"les"},
                SpanishVerbFormClasses());
        return;
    }
    if (target == LanguagePolish) {
        if (text.startsWith(u"niech "_s))
            text.insert(6, u"nie "_s);
        else if (text == u"to"_s)
            text += u" nie"_s;
        else
            text = u"nie "_s + text;
        // The polite address after "niech": the form the setting of the source's "you" chooses.
        static const QStringList polite = {u"Pan "_s, u"Pani "_s, u"Panowie "_s, u"Panie "_s, u"Państwo "_s};
        const bool imperative = g.FormCode == 5 || g.FormCode == 52 || g.FormCode == 54 || g.FormCode == 55;
        if (g.PersonNumber == 2 && imperative && text.startsWith(u"niech "_s)) {
            const TSettingsSnapshot& settings = list.Settings();
            int k = -1;
            if (list.SourceLanguage == LanguageEnglish && settings.EnPronounYouEnPl >= 3 &&
                settings.EnPronounYouEnPl <= 7)
                k = settings.EnPronounYouEnPl - 3;
            if (list.SourceLanguage == LanguageGerman && settings.DePronounSie <= 4)
                k = settings.DePronounSie;
            if (k >= 0) text.insert(6, polite[k]);
        }
        if (list.SourceLanguage == LanguageEnglish && g.SourceVerbForm == 11 && w->TargetFormCode < 1)
            text = u"by "_s + text;
    }
}

// Rendered parts go before the word's text, or after it when a rule asked for that.
void storePartsText(TBaseExprWord* w, const QString& parts) {
    if (parts.isEmpty()) return;
    if (w->PartsMark)
        w->Suffix = parts;
    else
        w->Prefix = parts;
}

// The word's own texts around the result, then the texts rules placed before and after it.
QString withPlacedTexts(const TBaseExprWord* w, QString text) {
    // Nearly every word has no placed texts: its text is handed back without being built anew.
    if (!text.isEmpty() && w->RuleText3.isEmpty() && w->RuleText4.isEmpty() && w->RuleList1.isEmpty() &&
        w->RuleList2.isEmpty())
        return text;
    text = w->RuleText3 + text + w->RuleText4;
    return w->RuleList1.join(QString()) + text + w->RuleList2.join(QString());
}

bool holdsSpecialLetter(const QString& text, int language) {
    if (!IsValidLanguageIndex(language)) return false;
    const QString& special = LangConsts(language).SpecialLetters;
    if (special.isEmpty()) return false;
    // Special letters are mostly outside ASCII: then an ASCII letter of the text needs no search.
    bool asciiSpecial = false;
    for (const QChar s : special)
        asciiSpecial = asciiSpecial || s.unicode() < 0x80;
    for (const QChar c : text)
        if ((asciiSpecial || c.unicode() >= 0x80) && special.contains(c)) return true;
    return false;
}

// An untranslated word between Russian and Polish is written in the other language's letters as the
// settings choose: a Russian word in the Polish phonetic spelling or a Latin transliteration, a Polish
// word in the Latin spelling of Russian sounds (then shown in Cyrillic).
void convertUntranslated(TBaseExprWords& list, int i, QString& text) {
    TBaseExprWord* w = wordOf(list, i);
    const TSettingsSnapshot& settings = list.Settings();
    const bool unknown = w->Meanings.GetCount() == 0;
    if (list.SourceLanguage == LanguageRussian) {
        if (!unknown && w->Translate) return;
        if (w->HasFeature(FeatRussianKeptUntranslated)) {
            w->OutputLanguage = list.TargetLanguage;
            return;
        }
        const int scheme = unknown ? settings.RuXxConvertUnknown : settings.RuXxConvertNotTranslated;
        if (scheme == 0)
            text = TranscribeRussianToPolish(text, true);
        else if (scheme >= 1 && scheme <= 3)
            text = TransliterateCyrillicToLatin(text, scheme + 1, true);
        return;
    }
    if (list.SourceLanguage == LanguagePolish && list.TargetLanguage == LanguageRussian) {
        if (!unknown && w->Translate) return;
        const int when = unknown ? settings.XxRuConvertUnknown : settings.XxRuConvertNotTranslated;
        if (when == 0 || (when == 1 && text != text.toLower())) {
            text = PolishSpellingToRussianLatin(text);
            w->OutputLanguage = LanguageRussian;
        }
    }
}

bool writesCase(int language) {
    return language != LanguageChinese && language != LanguageJapanese;
}

} // namespace

QString RenderSubWords(TBaseExprWords& list, int i, int number, int gender, TCase grammaticalCase) {
    TBaseExprWord* w = list.WordAt(i);
    if (!w || !w->Parts) return QString();
    TBaseExprWords& parts = *w->Parts;
    const int source = list.SourceLanguage;
    const auto inRange = [](TWordClass v, TWordClass low, TWordClass high) { return v >= low && v <= high; };
    QString text;
    for (int k = 0; k < parts.GetCount(); ++k) {
        TBaseExprWord* p = parts.GetWord(k);
        const TWordClass cls = p->WordClass;
        bool takesGiven = false;
        if (source == LanguageGerman) {
            if (inRange(cls, ClassDeNounSingularNominative, ClassDeLastNounClass)) {
                p->RuleValue2 = CaseGenitive;
                p->TargetGender = p->GetTargetGender();
                p->TargetNumber = p->GetTargetNumber();
            } else if (inRange(cls, ClassDeInfinitiveBeforeModal, ClassDeInfinitiveWithZu)) {
                p->TargetFormCode = 50;
                p->RuleValue2 = CaseGenitive;
            } else {
                // the adjectives and the declined participles
                takesGiven = inRange(cls, ClassDeAdjective, ClassDeIndeclinableAdjective) ||
                             inRange(cls, ClassDePresentParticiple, ClassDeLastPresentParticipleClass) ||
                             inRange(cls, ClassDePastParticipleE, ClassDeLastPastParticipleClass) ||
                             inRange(cls, ClassDeZuParticipleE, ClassDeZuParticipleEmOrPrefixKey);
            }
        } else if (source == LanguageEnglish) {
            if (cls == ClassEnNounSingular || cls == ClassEnNounPlural || cls == ClassEnCollectiveNoun ||
                inRange(cls, ClassEnPluralNominal, ClassEnPluralNominalGenitive) ||
                cls == ClassEnGenitiveNoun || cls == ClassEnGenitivePlural) {
                p->TargetGender = p->GetTargetGender();
                p->TargetNumber = p->GetTargetNumber();
            } else {
                takesGiven = cls == ClassEnAdjective || cls == ClassEnModifier || cls == ClassEnComparative ||
                             cls == ClassEnSuperlative || p->CategoryMark1 == 1 || p->CategoryMark2 == 1;
            }
        }
        if (takesGiven) {
            p->TargetNumber = number;
            p->TargetGender = gender;
            p->RuleValue2 = grammaticalCase;
        }
        p->PruneMeanings();
        p->BuildTranslations();
        p->StoreTranslationText();
        const QString piece =
            p->WordsBefore + p->LeadingText + p->OutputText + p->TrailingText + p->WordsAfter;
        if (piece.isEmpty()) continue;
        if (!text.isEmpty() && !piece.startsWith(u' ') && !piece.startsWith(u'-')) text += u' ';
        text += piece;
    }
    return text;
}

QString GenerateTargetWord(TBaseExprWords& list, int i, int n, int current) {
    TBaseExprWord* w = list.WordAt(i);
    if (!w) return QString();
    const int count = w->Translations.GetCount();
    if (n >= 1 && n < count) {
        const int formerCurrent = w->CurrentTranslation;
        // Candidate n goes to the front as the current one, then back to its place.
        w->Translations.Move(n, 0);
        w->SelectTranslation(0);
        const QString text = GenerateTargetWord(list, i, 0, n);
        w->Translations.Move(0, n + 1);
        w->SelectTranslation(formerCurrent);
        if (formerCurrent == n) w->TranslationInfo = w->Translations.GetItem(n).Info;
        return text;
    }
    if (!w->ProducesOutput) return QString();
    const int source = list.SourceLanguage;
    const int target = list.TargetLanguage;
    if (n != 0 || count == 0) {
        // The untranslated path: the word's own text, with the group's article when it comes first.
        QString text = w->SurfaceText;
        // A token that is not language (a path, an identifier, an option) is written exactly as it stands.
        const bool asWritten = w->HasFeature(FeatAddressToken);
        if (text.isEmpty()) {
            text = w->Text;
            const int pattern = CasePatternFromFlags(w->CapitalizedMark, w->UpperCaseMark, w->TitleCaseMark);
            if (pattern != CaseAllSmall && writesCase(target) && !asWritten)
                text = ApplyCasePattern(text, pattern, false);
        }
        // An unknown word taken for a noun is written as German writes nouns ("das Zorblax"); a word with
        // digits or marks in it (a code, an address) stays as written.
        if (target == LanguageGerman && w->Guessed && w->Category == CatNoun && !text.isEmpty() &&
            !asWritten && text.front().isLower() &&
            std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter() || c == u'-'; }))
            text = CapitalizeText(text, false);
        if (w->IsFirstOutputOfGroup(true)) {
            QString article = ArticleFor(list, i, text, GatherWordGrammar(list, i, nullptr));
            if (!article.isEmpty()) {
                if (w->CapitalizedMark || w->UpperCaseMark)
                    article = ApplyCasePattern(
                        article, CasePatternFromFlags(w->CapitalizedMark, w->UpperCaseMark, false), false);
                text = article + u' ' + text;
            }
        }
        if (text != u","_s && text != u"-"_s && text != u".."_s) {
            w->OutputLanguage = quint8(source);
            if (!w->TranslationsBuilt) convertUntranslated(list, i, text);
            if (target == LanguagePolish && holdsSpecialLetter(w->GroupPrefix, LanguagePolish))
                w->OutputLanguage = quint8(target);
        }
        if (current < 1) storePartsText(w, RenderSubWords(list, i, 1, 1, CaseNominative));
        text = withPlacedTexts(w, text);
        if (current < 1 && list.Expression && list.Expression->TracingWordRules())
            list.Expression->TraceWordRule(
                u"GenerateTargetWord", i,
                (count == 0 ? u"no rendering"_s : u"candidate "_s + QString::number(n)) +
                    u": the word as written -> \""_s + text + u'"');
        return text;
    }
    TTranslation& candidate = w->Translations.GetItem(0);
    if (candidate.FixedText.isEmpty() && candidate.Words.isEmpty()) return QString();
    clearGeneratedRecord(candidate.Info);
    TWordGrammar g = GatherWordGrammar(list, i, &candidate);
    storeGenerationRecord(list, i, g);
    QString parts;
    QString text;
    QString textBefore;
    if (!candidate.FixedText.isEmpty()) {
        text = candidate.FixedText;
        if (current < 1) parts = RenderSubWords(list, i, 1, 1, CaseNominative);
    } else {
        if (current < 1) parts = RenderSubWords(list, i, g.Number, g.Gender, g.Case);
        if (target == LanguageEnglish && source == LanguageGerman && candidate.Words.contains(u"/"_s)) {
            text = WordGeneratorFor(target).Generate(list, i, firstAlternative(candidate.Words), g,
                                                     candidate.Info);
        } else if (target == LanguageEnglish || target == LanguageGerman) {
            text = WordGeneratorFor(target).Generate(list, i, candidate.Words, g, candidate.Info);
        } else {
            const QStringList lines = AdjustOtherTargetLines(list, i, candidate.Words, g, textBefore);
            text = WordGeneratorFor(target).Generate(list, i, lines, g, candidate.Info);
        }
    }
    if (target == LanguagePolish && text.startsWith(u"po tym jak"_s)) text.insert(6, u',');
    if (!w->DerivedText1.isEmpty()) {
        const qsizetype blank = text.indexOf(u' ');
        const QString first = blank < 0 ? text : text.left(blank);
        if (target == LanguageEnglish && blank > 0 &&
            isAnyOf(first,
                    {u"to", u"be", u"is", u"am", u"are", u"not", u"have", u"had", u"will", u"would", u"shall",
                     u"should", u"were", u"the", u"was"},
                    Qt::CaseInsensitive))
            text = first + u' ' + w->DerivedText1 + text.mid(blank);
        else
            text = PrependKeepingCase(text, w->DerivedText1);
    }
    if (!w->DerivedText2.isEmpty()) text = AppendKeepingCase(text, w->DerivedText2);
    if (isSet(g.Comparison) && !text.isEmpty()) {
        if (target == LanguageItalian) text = u"più "_s + text;
        if (target == LanguageSpanish) text = u"más "_s + text;
    }
    applyNegation(list, i, text, g);
    if (!textBefore.isEmpty()) text.prepend(textBefore);
    // Called for another candidate (current above 0), the record is copied once its place is restored.
    const bool isCurrent = current < 0 ? w->CurrentTranslation <= 0 : current == w->CurrentTranslation;
    if (isCurrent) {
        if (text != w->Text && holdsSpecialLetter(text, source)) w->OutputLanguage = quint8(source);
    }
    if (w->CapitalizedMark && writesCase(target))
        text = ApplyCasePattern(text, CasePatternFromFlags(true, w->UpperCaseMark, w->TitleCaseMark), false);
    if (current < 1) storePartsText(w, parts);
    if (candidate.Info.ArticleText.isEmpty()) candidate.Info.ArticleText = ArticleFor(list, i, text, g);
    text = withPlacedTexts(w, text);
    if (isCurrent) w->TranslationInfo = candidate.Info;
    if (current < 1 && list.Expression && list.Expression->TracingWordRules()) {
        // The lines the text came from, the generator that inflected them and the values it used.
        QString rule =
            !candidate.FixedText.isEmpty() ? u"fixed text \""_s + candidate.FixedText + u'"'
            : target == LanguageGerman     ? u"German forms of \""_s + candidate.Words.join(u" / ") + u'"'
            : target == LanguageEnglish    ? u"English forms of \""_s + candidate.Words.join(u" / ") + u'"'
                                           : u"the lemmas of \""_s + candidate.Words.join(u" / ") + u'"';
        if (candidate.FixedText.isEmpty())
            rule += u" class "_s + QString::number(g.ClassByte) + u" case "_s +
                    QString::number(CaseCode(g.Case)) + u" gender "_s + QString::number(g.Gender) +
                    u" number "_s + QString::number(g.Number) + u" person "_s +
                    QString::number(g.PersonNumber) + u" form "_s + QString::number(g.FormCode);
        if (!candidate.Info.ArticleText.isEmpty())
            rule += u" article \""_s + candidate.Info.ArticleText + u'"';
        list.Expression->TraceWordRule(u"GenerateTargetWord", i, rule + u" -> \""_s + text + u'"');
    }
    return text;
}

} // namespace wf
