#include "engine/words/word_generation.h"


#include "dictionary/grammar/grammar_codes.h"
#include "engine/engine_codes.h"
#include "engine/sentences/base_expression.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/sub_word_rendering.h"
#include "foundation/language/language_table.h"
#include "foundation/text/case_patterns.h"
#include "morphology/english_comparison.h"
#include "morphology/english_word_forms.h"
#include "morphology/german_verb.h"
#include "morphology/german_word_forms.h"

#include <initializer_list>

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// Features and group flags read by generation.
constexpr int FeatArticleFromRendering = 69;  // the rendering's first "der"/"ein" is the word itself
constexpr int FeatManBeforeVerb = 85;         // "man " goes before the main verb form
constexpr int FeatWeightUnit = 169;           // "Gramm", "Kilogramm", "Pfund" stay singular
constexpr int FeatPerfectToPluperfect = 156;  // form 19 is generated as 17
constexpr int FeatInvertedVerb = 221;         // the verb stands in inverted order
constexpr int FeatPassiveEnglish = 214;       // an English passive
constexpr int GFlagSubjunctiveForm = 16;      // forms 2 and 6 become 5
constexpr int EntryOptionNess = 16;           // English: the abstract noun in -ness
constexpr int FormAfterModal = 98;            // bare infinitive
constexpr int FormToInfinitive = 99;          // infinitive with "to"

bool isSet(int value) { return value >= 1; }

int firstSet(std::initializer_list<int> values) {
    for (int v : values)
        if (isSet(v)) return v;
    return 0;
}

int firstGender(std::initializer_list<int> values) {
    for (int v : values)
        if (v >= 0) return v;
    return -1;
}

bool endsWithAny(const QString& text, std::initializer_list<QStringView> endings) {
    for (QStringView e : endings)
        if (text.endsWith(e)) return true;
    return false;
}

bool isAnyOf(const QString& text, std::initializer_list<QStringView> words, Qt::CaseSensitivity cs) {
    for (QStringView w : words)
        if (QStringView(text).compare(w, cs) == 0) return true;
    return false;
}

QString cutVerbCode(const QString& code) {
    static const QString marks = u"†‡/đ÷"_s;
    for (int k = 0; k < code.size(); ++k)
        if (marks.contains(code[k])) return code.left(k);
    return code;
}

void appendPart(QString& text, const QString& part) {
    if (part.isEmpty()) return;
    text += part;
    text += u' ';
}

bool isInvertedVerb(TBaseExprWords& list, int i) {
    TBaseExprWord* w = list.GetWord(i);
    if (w->HasFeature(FeatInvertedVerb)) return true;
    const int f = w->TargetFormCode;
    return (f >= 1 && f <= 16) || f == 61 || f == 62 || f == 71 || f == 72;
}

// The German text of a verb word: the lines before the last are kept (reflexives and "sein"
// possessives generated), the last is conjugated and its parts placed in plain or inverted order.
QString generateGermanVerb(TBaseExprWords& list, int i, const QStringList& lines, const TWordGrammar& g,
                           TTranslationInfo& info) {
    TBaseExprWord* w = list.GetWord(i);
    QString copied;
    for (int k = 0; k + 1 < lines.size(); ++k) {
        QString word, code;
        SplitRenderingLine(lines[k], word, code);
        const bool reflexive = word == u"sich"_s || word == u"sichD"_s;
        const bool after61 = k > 0 && lines[k - 1].endsWith(u"*61"_s);
        if (reflexive && !after61) {
            const QString r = GenerateGermanForm(code.isEmpty() ? word + u" *60"_s : lines[k], g.Gender, g.Number,
                                                 g.PersonNumber, g.Case, g.FormCode, g.TargetVoice,
                                                 g.SubjectGender, g.SubjectNumber, g.DeclensionKind,
                                                 g.Comparison, g.Negation, false, false, false, false);
            info.ReflexiveText = r;
            appendPart(copied, r);
            continue;
        }
        if (word.startsWith(u"sein"_s) &&
            isAnyOf(word, {u"sein", u"seine", u"seiner", u"seines", u"seinem", u"seinen"}, Qt::CaseSensitive)) {
            appendPart(copied, GetGermanPossessiveStem(g.PersonNumber, g.SubjectGender) + word.mid(4));
            continue;
        }
        if (k == 0 && word == u"man"_s && (w->WordClass == 144 || w->WordClass == 146)) continue;
        appendPart(copied, word);
    }
    info.FixedWords = copied;
    QString word, code;
    SplitRenderingLine(lines.last(), word, code);
    const TDeuCzasRozbior form =
        BuildGermanVerbForm(word, cutVerbCode(code), g.FormCode, g.TargetVoice, g.PersonNumber, g.Case, g.Number,
                            g.Gender, g.DeclensionKind, g.Comparison, g.Negation,
                            w->HasFeature(FeatGermanGeneratorFlag));
    info.Auxiliary = form.Auxiliary;
    info.MainForm = w->HasFeature(FeatManBeforeVerb) ? u"man "_s + form.MainForm : form.MainForm;
    info.TrailingPart = form.TrailingPart;
    info.MiddlePart = form.MiddlePart;
    const bool hasAux = !info.Auxiliary.isEmpty();
    QString text;
    if (hasAux && w->HasFeature(FeatSeparablePartLast)) {
        text = copied;
        appendPart(text, info.MiddlePart);
        appendPart(text, info.MainForm);
        text = text.trimmed() + u' ' + info.Auxiliary;
        return text;
    }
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
        text = copied;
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
        TBaseExprWord* w = list.GetWord(i);
        TBaseExprGroup* group = w->GetGroup();
        const bool inGroup = list.IsRealGroup(group);
        QStringList lines = input;
        if (lines.isEmpty()) return QString();
        if (!isSet(g.DeclensionKind) && inGroup) g.DeclensionKind = group->DeclensionKind;
        QString lastWord, lastCode;
        SplitRenderingLine(lines.last(), lastWord, lastCode);
        if (w->HasFeature(FeatPerfectToPluperfect) && g.FormCode == 19) g.FormCode = 17;
        if (inGroup && group->HasFlag(GFlagSubjunctiveForm) && (g.FormCode == 2 || g.FormCode == 6)) g.FormCode = 5;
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
            SplitRenderingLine(lines[0], a, code);
            SplitRenderingLine(lines[1], b, code);
            SplitRenderingLine(lines[2], c, code);
            if (a == u"was"_s && b == u"für"_s && c == u"ein"_s) lines.removeLast();
        }
        if (g.Category == CatVerb) return finish(list, i, generateGermanVerb(list, i, lines, g, info));

        const bool lastOfGroup = inGroup && group->Last == i;
        bool nameFlag = lastOfGroup && w->HasFeature(FeatGermanNameFlag) &&
                        (w->HasFeature(181) || w->HasFeature(184) || w->HasFeature(185));
        for (const QString& line : lines)
            if (line.contains(u"*@"_s)) nameFlag = false;
        const bool compound = compoundJoin(list, i, lines, info);
        QString text;
        for (int k = 0; k < lines.size(); ++k) {
            QString word, code;
            SplitRenderingLine(lines[k], word, code);
            if (w->HasFeature(FeatWeightUnit) && isAnyOf(word, {u"Gramm", u"Kilogramm", u"Pfund"}, Qt::CaseSensitive))
                g.Number = 1;
            QString line = lines[k];
            if (code.isEmpty() && word == u"sichD"_s) line = u"sichD *60"_s;
            if (k == 0 && code != u"99"_s && code != u"60a"_s && code != u"60b"_s &&
                !w->HasFeature(FeatArticleFromRendering) &&
                isAnyOf(word, {u"der", u"die", u"das", u"ein", u"eine", u"eines"}, Qt::CaseSensitive)) {
                if (!inGroup) {
                    appendPart(text, word);
                    continue;
                }
                const bool definite = isAnyOf(word, {u"der", u"die", u"das"}, Qt::CaseSensitive);
                const QString article = GenerateGermanForm(
                    definite ? u"der *60"_s : u"ein *60"_s, g.ArticleGender, g.ArticleNumber, g.PersonNumber,
                    g.ArticleCase, g.FormCode, g.TargetVoice, g.ArticleGender, g.ArticleNumber, g.DeclensionKind,
                    0, 0, false, false, false, false);
                info.ArticleText = article;
                appendPart(text, article);
                continue;
            }
            const QString form = GenerateGermanForm(
                line, g.Gender, g.Number, g.PersonNumber, g.Case, g.FormCode, g.TargetVoice, g.SubjectGender,
                g.SubjectNumber, g.DeclensionKind, g.Comparison, g.Negation, w->HasFeature(FeatGermanGeneratorFlag),
                g.Category == 3, compound, nameFlag && k == lines.size() - 1);
            appendPart(text, form);
        }
        return finish(list, i, text);
    }

private:
    // A noun followed in its group by a noun of the same case is the first part of a compound.
    static bool compoundJoin(TBaseExprWords& list, int i, const QStringList& lines, TTranslationInfo& info) {
        TBaseExprWord* w = list.GetWord(i);
        TBaseExprGroup* group = w->GetGroup();
        if (!list.IsRealGroup(group) || group->GroupType != GroupTypeNoun || lines.size() != 1 || group->Last <= i)
            return false;
        TBaseExprWord* next = list.GetWord(i + 1);
        if (next->Category != CatNoun) return false;
        if (!(next->RuleValue2 == w->RuleValue2 || (w->RuleValue2 == 1 && next->RuleValue2 < 1))) return false;
        for (int f : {37, 38, 39, 73, 74, 93, 181, 184, 185})
            if (w->HasFeature(f)) return false;
        for (int f : {73, 74, 93, 181, 184, 185})
            if (next->HasFeature(f)) return false;
        QString word, code;
        SplitRenderingLine(lines[0], word, code);
        if (word.endsWith(u'-')) {
            info.JoinKind = 2;
            return false;
        }
        if (w->Category != CatNoun || code.isEmpty() ||
            ClassifyGrammarCode(code, quint8(LanguageGerman), true, false) != CatNoun)
            return false;
        const int gender = GrammarCodeGender(code, LanguageGerman, false);
        static const QString vowels = u"aeiouäöüy"_s;
        const bool eAfterConsonant = word.size() >= 2 && word.endsWith(u'e') && !vowels.contains(word[word.size() - 2]);
        info.JoinKind = gender == 2 && (endsWithAny(word, {u"ung", u"ion", u"ik", u"ie"}) || eAfterConsonant) ? 1 : 3;
        return true;
    }

    static QString finish(TBaseExprWords& list, int i, QString text) {
        TBaseExprWord* w = list.GetWord(i);
        text = text.trimmed();
        if (text.endsWith(u"÷"_s)) text.back() = u'-';
        if (text.endsWith(u'-')) w->AddFeature(FeatEndsWithHyphen);
        if (w->HasEntryOption(26)) {
            TBaseExprGroup* group = w->GetGroup();
            const int cls = list.GetWord(i + 1)->WordClass;
            if (list.IsRealGroup(group) && group->Last > i && ((cls >= 91 && cls <= 99) || (cls >= 181 && cls <= 250)))
                text += u'-';
        }
        return text;
    }
};

// A modal or "to" before word i: the infinitive goes bare.
bool followsModal(TBaseExprWords& list, int i) {
    for (int k = i - 1; k >= 0; --k) {
        TBaseExprWord* w = list.GetWord(k);
        TBaseExprGroup* group = w->GetGroup();
        if (w->Category == 3 || !w->ProducesOutput || (list.IsRealGroup(group) && group->InKindSet1or2())) {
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

quint64 groupFlagBits(const TBaseExprGroup* group) { return group ? quint64(group->Flags.to_ullong()) : 0; }

class TEnglishWordGenerator final : public TTargetWordGenerator {
public:
    QString Generate(TBaseExprWords& list, int i, const QStringList& lines, TWordGrammar& g,
                     TTranslationInfo& info) const override {
        TBaseExprWord* w = list.GetWord(i);
        TBaseExprGroup* group = w->GetGroup();
        const bool inGroup = list.IsRealGroup(group);
        QString text = lines.join(u' ');
        if (w->HasEntryOption(EntryOptionNess)) text += u"ness"_s;
        if (g.FormCode == FormToInfinitive && followsModal(list, i)) g.FormCode = FormAfterModal;
        if (g.TargetVoice == 2 && list.SourceLanguage != LanguagePolish && list.SourceLanguage != LanguageGerman)
            w->AddFeature(FeatPassiveEnglish);
        QString result = GenerateEnglishForm(text, g.ClassByte, g.Number, g.Gender, g.SubjectGender, g.PersonNumber,
                                             g.FormCode, g.Case, g.Negation, inGroup ? group->Kind : 0, w->Features,
                                             w->EntryOptions, inGroup ? groupFlagBits(group) : 0)
                             .trimmed();
        w->ExcludeFeature(FeatEndsWithHyphen);
        const bool marked = info.Bytes[1] != 0;
        if (result.endsWith(u"÷"_s) || result.startsWith(u"of% "_s) || marked) {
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
    const qsizetype star = line.indexOf(u" *"_s);
    if (star < 0) {
        word = line.trimmed();
        code.clear();
        return;
    }
    word = line.left(star).trimmed();
    code = line.mid(star + 2).trimmed();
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

void GetArticleGrammar(TBaseExprWords& list, int i, const TTranslation* candidate, TWordGrammar& g) {
    TBaseExprWord* w = list.GetWord(i);
    TBaseExprGroup* group = w->GetGroup();
    const bool inGroup = list.IsRealGroup(group);
    const bool head = w->HasFeature(FeatGroupHead);
    g.ArticleGender = inGroup ? group->RenderedGender : -1;
    if (g.ArticleGender < 0) g.ArticleGender = head ? g.Gender : (inGroup ? group->TargetGender : -1);
    g.ArticleNumber = inGroup ? group->RenderedNumber : 0;
    if (!isSet(g.ArticleNumber))
        g.ArticleNumber = head ? g.Number : (inGroup ? firstSet({group->TargetNumber, group->Number}) : 0);
    const int ownCase = head && candidate ? candidate->Info.TargetCaseCode : w->RuleValue2;
    g.ArticleCase = firstSet({ownCase, inGroup ? group->TargetCase : 0, inGroup ? group->Case : 0});
}

TWordGrammar GatherWordGrammar(TBaseExprWords& list, int i, const TTranslation* candidate) {
    TWordGrammar g;
    TBaseExprWord* w = list.GetWord(i);
    TBaseExprGroup* group = w->GetGroup();
    const bool inGroup = list.IsRealGroup(group);
    const TTranslationInfo none;
    const TTranslationInfo& info = candidate ? candidate->Info : none;
    g.SubjectGender = w->RuleValue8;
    g.SubjectNumber = w->RuleValue7 > 0 ? w->RuleValue7 : 0;
    g.SubjectPersonNumber = w->RuleValue9 > 0 ? w->RuleValue9 : 0;
    g.PersonNumber = firstSet({w->TargetPersonNumber, inGroup ? group->TargetPersonNumber : 0, w->PersonNumber,
                               inGroup ? group->PersonNumber : 0});
    g.FormCode = firstSet({info.TargetFormCode, w->TargetFormCode, inGroup ? group->TargetVerbForm : 0, w->FormCode,
                           inGroup ? group->VerbForm : 0});
    g.TargetVoice = w->GetTargetVoice();
    g.Case = firstSet({info.TargetCaseCode, w->RuleValue2, inGroup ? group->TargetCase : 0, inGroup ? group->Case : 0});
    const bool subjectNumber = (inGroup && group->HasFlag(38)) || w->HasFeature(139);
    g.Number = firstSet({subjectNumber ? g.SubjectNumber : 0, info.TargetNumberCode, w->TargetNumber,
                         inGroup ? group->TargetNumber : 0, inGroup ? group->Number : 0, w->Number});
    const bool subjectGender = (inGroup && group->HasFlag(37)) || w->HasFeature(138);
    g.Gender = firstGender({info.TargetGenderCode > 0 ? info.TargetGenderCode : -1, w->TargetGender,
                            inGroup && !w->HasFeature(138) ? group->TargetGender : -1,
                            subjectGender ? g.SubjectGender : -1, inGroup ? group->Gender : -1});
    GetArticleGrammar(list, i, candidate, g);
    g.Comparison = w->DerivedValue > 0 ? w->DerivedValue : 0;
    g.Negation = firstSet({w->Negation2, w->Negation1});
    g.DeclensionKind = w->RuleValue10 > 0 ? w->RuleValue10 : 0;
    g.Category = w->Category;
    g.ClassByte = w->SecondCategory != CatNone ? w->SecondCategory : w->Category;
    return g;
}

QString EnglishArticleFor(const QString& text, int articleKind) {
    if (articleKind < 1) return QString();
    const QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
    if (tokens.isEmpty()) return QString();
    const QString first = tokens.first().toLower();
    if (isAnyOf(first, {u"a", u"an", u"the"}, Qt::CaseInsensitive)) return QString();
    if (articleKind == 1) return u"the"_s;
    // Words spelt with a vowel but spoken with a "you" or "w" sound, and words with a silent h.
    static const QStringList consonantSound = {u"use"_s,      u"user"_s,     u"usual"_s,   u"useful"_s,
                                               u"unique"_s,   u"unit"_s,     u"united"_s,  u"union"_s,
                                               u"universe"_s, u"university"_s, u"uniform"_s, u"europe"_s,
                                               u"european"_s, u"one"_s,      u"once"_s};
    static const QStringList silentH = {u"hour"_s, u"honour"_s, u"honor"_s, u"honest"_s, u"heir"_s};
    auto inFamily = [&first](const QStringList& stems) {
        for (const QString& s : stems) {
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
    if (inFamily(silentH)) return u"an"_s;
    static const QString vowels = u"aeéiouAEÉIOU"_s;
    if (!vowels.contains(first[0]) || inFamily(consonantSound)) return u"a"_s;
    return u"an"_s;
}

QString ArticleFor(TBaseExprWords& list, int i, const QString& text, const TWordGrammar& g) {
    TBaseExprWord* w = list.GetWord(i);
    TBaseExprGroup* group = w->GetGroup();
    if (!list.IsRealGroup(group)) return QString();
    bool applies = w->IsFirstOutputOfGroup(false) && !w->HasFeature(FeatArticleBelongsToNext);
    if (!applies) {
        for (int k = i - 1; k >= 0; --k) {
            TBaseExprWord* p = list.GetWord(k);
            if (!p->ProducesOutput) continue;
            applies = p->GetGroup() == group && p->HasFeature(FeatArticleBelongsToNext);
            break;
        }
    }
    if (!applies) return QString();
    if (list.TargetLanguage == LanguageEnglish)
        return EnglishArticleFor(w->Prefix.trimmed().isEmpty() ? text : w->Prefix, group->ArticleKind);
    if (list.TargetLanguage == LanguageGerman)
        return GetGermanArticle(group->ArticleKind, g.ArticleGender, g.ArticleNumber, g.ArticleCase);
    return QString();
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
        return text;
    }
    if (!w->ProducesOutput) return QString();
    if (n != 0 || count == 0) {
        // The untranslated path: the word's own text, with the group's article when it comes first.
        QString text = w->GetTranslationText(-1);
        if (count == 0 && w->IsFirstOutputOfGroup(true)) {
            const QString article = ArticleFor(list, i, text, GatherWordGrammar(list, i, nullptr));
            if (!article.isEmpty()) text = article + u' ' + text;
        }
        return text;
    }
    TTranslation& candidate = w->Translations.GetItem(0);
    if (candidate.FixedText.isEmpty() && candidate.Words.isEmpty()) return QString();
    candidate.Info.Reset();
    TWordGrammar g = GatherWordGrammar(list, i, &candidate);
    QString text;
    // The word's own parts (a compound's modifiers) go in front of it, or behind it when a rule said so.
    const auto renderParts = [&](int number, int gender, int grammaticalCase) {
        if (current >= 1 || !w->Parts || w->Parts->GetCount() == 0) return;
        QString parts;
        RenderSubWords(list, i, number, gender, grammaticalCase, parts);
        (w->PartsMark ? w->Suffix : w->Prefix) = parts;
    };
    if (!candidate.FixedText.isEmpty()) {
        text = candidate.FixedText;
        renderParts(1, 1, 1);
    } else {
        renderParts(g.Number, g.Gender, g.Case);
        text = WordGeneratorFor(list.TargetLanguage).Generate(list, i, candidate.Words, g, candidate.Info);
    }
    if (candidate.Info.ArticleText.isEmpty()) candidate.Info.ArticleText = ArticleFor(list, i, text, g);
    if (!w->DerivedText1.isEmpty()) {
        const qsizetype blank = text.indexOf(u' ');
        const QString first = blank < 0 ? text : text.left(blank);
        if (list.TargetLanguage == LanguageEnglish && blank > 0 &&
            isAnyOf(first, {u"to", u"be", u"is", u"am", u"are", u"not", u"have", u"had", u"will", u"would",
                            u"shall", u"should", u"were", u"the", u"was"},
                    Qt::CaseInsensitive))
            text = first + u' ' + w->DerivedText1 + text.mid(blank);
        else
            text = PrependKeepingCase(text, w->DerivedText1);
    }
    if (!w->DerivedText2.isEmpty()) text = AppendKeepingCase(text, w->DerivedText2);
    if (current < 0 || current == w->CurrentTranslation || current == n) w->TranslationInfo = candidate.Info;
    return text;
}

} // namespace wf
