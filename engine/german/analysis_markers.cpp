// Inspection aids of the German analysis: the markers test builds attach to words whose construction the
// analysis handles specially, and the listing of split compounds that dictionary-form runs produce.

#include "engine/german/expression.h"

#include "engine/german/common/sets.h"
#include "engine/words/base_expr_words.h"
#include "engine/words/meanings.h"
#include "foundation/product/product_record.h"

namespace wf {

using namespace Qt::StringLiterals;

// Tags words of a German sentence with bracketed debug markers in test builds, and fills
// AnalysisText with one line for each word that has parts. Both methods walk the word list once
// and take classes, groups, readings and parts as they find them, so they belong after the steps
// that settle these. The listing also replaces the OutputText of the words it lists.
void TExpressionDe::AddAnalysisMarkers() {
    if (!CurrentAppConst().TestBuild) return;
    TExprWordsDe* words = GetWords();
    static const TTagList& derForms = u"<der><der1><der2><der3><der4><der5>"_tags;
    const TWordClassSet& adjectives = german::AdjectiveOrParticipleClasses();
    const TWordClassSet& verbs = german::VerbFormClasses();
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        // The class number joins a CZASSYNK marker already present, so that marker has to be set
        // before this pass.
        if (!w->DebugMarkers.isEmpty() && w->DebugMarkers.contains(u"[CZASSYNK:"_s))
            w->AddDebugMarker(u"[KODOUT:%1]"_s.arg(ClassCode(w->WordClass)));
        int before = i - 1;
        // Prepositions are skipped backwards to reach the comma: in ", mit der" the search from
        // "der" passes "mit" and stops at the comma.
        while (IsValidIndex(before) && WordCategoryIs(before, CatPreposition))
            --before;
        if (WordIs(before, u","_s) && BaseFormInList(i, derForms) && InSameGroup(i, i + 1))
            w->AddDebugMarker(u"[PRZEC+DER+ZGODNAGN]"_s);
        if (IsVerbForm(i, false) && WordInList(i - 1, u"<und><oder>"_tags) && IsInBareNounGroup(i + 1))
            w->AddDebugMarker(u"[UO+FO+GNB]"_s);
        const TWordClassSet classes = w->Meanings.GetWordClasses(false, false);
        if ((classes & adjectives).any() && (classes & verbs).any()) {
            w->AddDebugMarker(u"[CZAS/PRZYM]"_s);
            // Leaves out the two checks below for a word with both adjective and verb readings.
            continue;
        }
        if (WordIs(i - 1, u","_s) && BaseFormInList(i, derForms) && WordClassInSet(i + 1, german::AdverbClasses()) &&
            WordClassInSet(i + 2, german::NounClasses())) {
            w->AddDebugMarker(u"[PRZEC+DER+PRZYSL+RZECZ]"_s);
        } else if (WordIs(i, u"weil"_s) && FindWordClassInSet(i + 1, verbs, false, false) >= words->GetCount()) {
            // A search result at or past the word count means that no verb form follows "weil".
            w->AddDebugMarker(u"[WEIL+BRAKFO]"_s);
        }
    }
}

void TExpressionDe::ListCompoundAnalyses() {
    TExprWordsDe* words = GetWords();
    QString& out = AnalysisText;
    out += u"×"_s;
    for (int i = 0; i < words->GetCount(); ++i) {
        TBaseExprWord* w = words->GetWord(i);
        if (!w->Parts) continue;
        if (!out.isEmpty()) out += u"\r\n"_s;
        QString f = w->BaseForm;
        // Lowered before the prefix goes on, so "Tür" with the prefix "Haus" reads "Haustür";
        // BaseForm keeps its capital for the last part below.
        if (!f.isEmpty() && f.front().isUpper()) f[0] = f.front().toLower();
        f.prepend(w->CompoundPrefix);
        QString translation;
        w->GetCurrentTranslationText(translation);
        QString line = f + u" _ "_s + translation + u" ("_s + w->Text + u") ["_s;
        for (int k = 0; k < w->Parts->GetCount(); ++k)
            line += u"÷ "_s + w->Parts->WordAt(k)->Text + u' ';
        line += u"÷ "_s + w->BaseForm + u']';
        w->OutputText = line;
        out += line;
    }
    if (!out.isEmpty()) out += u"\r\n"_s;
}

} // namespace wf
