/*
 * Renders a sentence as bracketed text in a single walk over its words, appending to the caller's
 * string. Each word goes through a fixed order: clause mark, opening bracket with the group's
 * values, the word with its class and marks, closing bracket, nested sentences. Brackets are
 * decided by comparing the word's index with the group's bounds, so a one-word group opens and
 * closes round the same word. Nested sentences are not walked here; their AnalysisText is copied,
 * so it has to be filled beforehand.
 */
#include "engine/sentences/grouped_dump.h"

#include "dictionary/grammar/part_of_speech_texts.h"
#include "engine/sentences/base_expression.h"
#include "engine/sentences/expressions.h"
#include "engine/words/base_expr_group.h"
#include "engine/words/base_expr_word.h"
#include "engine/words/base_expr_words.h"

namespace wf {

using namespace Qt::StringLiterals;

namespace {

// The trailing digits of a text ("sie554" gives "554").
QString dumpTrailingDigits(const QString& text) {
    // A text made up of digits comes back whole, and one without trailing digits gives an empty
    // string.
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isDigit())
        --n;
    return text.mid(n);
}

} // namespace

void AppendGroupedAnalysis(TBaseExpression& sentence, QString& out) {
    TBaseExprWords* words = sentence.GetWords();
    if (!words) return;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* word = words->WordAt(i);
        if (i == 0)
            out += u"  ||  "_s;
        else if (word->HasFeature(FeatClauseStart))
            out += u"  |  "_s;
        TBaseExprGroup* group = word->GetGroup();
        const bool real = words->IsRealGroup(group);
        const bool nounGroup = real && group->GroupType == GroupTypeNoun;
        const bool verbGroup = real && group->GroupType == GroupTypeVerb;
        if (nounGroup && group->First == i) {
            out += u"{ "_s + GrammarCategoryAbbreviation(quint8(GroupKindCode(group->Kind)), group->SubKind) +
                   u' ';
            out += u"(gender:"_s + QString::number(group->Gender) + u",fall:"_s + group->CaseText +
                   u",rdzdoc:"_s + QString::number(group->TargetGender) + u",lba:"_s +
                   QString::number(group->Number) + u",casus:"_s +
                   QString::number(CaseCode(group->TargetCase)) + u") "_s;
        } else if (verbGroup && group->First == i) {
            out += u"< "_s + GrammarCategoryAbbreviation(quint8(GroupKindCode(group->Kind)), group->SubKind) +
                   u' ';
            out += u"(vc:"_s + QString::number(group->VerbForm) + u") "_s;
        }
        QString text = word->Text;
        const QString digits = dumpTrailingDigits(word->BaseForm);
        // The digits are added only when Text does not already end in some: "sie" with base form
        // "sie554" prints as "sie554", and a Text of "sie554" does not get them twice.
        if (!digits.isEmpty() && dumpTrailingDigits(text).isEmpty()) text += digits;
        out += text + u" ["_s + QString::number(ClassCode(word->WordClass)) + u"] "_s;
        // These values belong to the word, so they are printed for each word of a verb group,
        // unlike the noun values, which come from the group and appear once.
        if (verbGroup)
            out += u"(pn:"_s + QString::number(word->PersonNumber) + u",vt:"_s +
                   QString::number(word->FormCode) + u",va:"_s + QString::number(word->Aspect) + u",Vox:"_s +
                   QString::number(word->Voice) + u",neg:"_s + QString::number(word->Negation1) + u") "_s;
        const QString properties =
            WordPropertiesText(word->Features, word->CategoryMark2, word->CategoryMark1);
        if (!properties.isEmpty()) out += u'(' + properties + u") "_s;
        if (nounGroup && group->Last == i)
            out += u"} "_s;
        else if (verbGroup && group->Last == i)
            out += u"> "_s;
        if (TExpressions* list = NestedSentences(word))
            for (int s = 0; s < list->GetCount(); ++s)
                if (TBaseExpression* nested = list->GetItem(s)) out += u' ' + nested->AnalysisText;
    }
}

} // namespace wf
