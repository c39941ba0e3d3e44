/*
 * Turns a one-line layout into a German sentence and prints analysed words back as text for
 * comparison. Each token is taken apart from its right end: features at "+", then the base form at
 * "/", then the class at ":", and what remains is the word's text. The word goes through the
 * SentenceBuilder first, and base form and features are set on it afterwards. The printing
 * functions read whatever state the passes have left in the sentence.
 */
#include "tests/engine/support/german_verb_sentence.h"

#include "dictionary/grammar/word_types.h"
#include "foundation/language/language_table.h"

#include <QStringList>

namespace wf::testing {

using namespace Qt::StringLiterals;

TExpressionDe& buildGermanVerbSentence(GermanSentences& g, const QString& layout) {
    return g.build([&](SentenceBuilder& b) {
        for (const QString& token : layout.split(u' ', Qt::SkipEmptyParts)) {
            QStringList features = token.split(u'+');
            QString head = features.takeFirst();
            QString base;
            // The base form is cut off before the class is read: with "hat:111/haben" toInt would
            // otherwise get "111/haben" and give 0. Searching from position 1 keeps a token that
            // starts with a slash as text.
            if (const qsizetype slash = head.indexOf(u'/', 1); slash > 0) {
                base = head.mid(slash + 1);
                head.truncate(slash);
            }
            int wordClass = -1;
            // A colon in first place is text, so the token ":" stays a word without a class.
            if (const qsizetype colon = head.lastIndexOf(u':'); colon > 0) {
                wordClass = head.mid(colon + 1).toInt();
                head.truncate(colon);
            }
            head.replace(u'_', u' ');
            const TCategory category =
                wordClass > 0 ? CategoryOfClass(WordClassFromCode(wordClass), LanguageGerman) : CatNone;
            b.word(head, WordClassFromCode(wordClass), category);
            b.set([&](TBaseExprWord& w) {
                // The builder has already copied the text into BaseForm, so a token without "/"
                // keeps its own text as base form.
                if (!base.isEmpty()) w.BaseForm = base.replace(u'_', u' ');
                for (const QString& f : features)
                    w.AddFeature(FeatureFromCode(f.toInt()));
            });
        }
    });
}

QString verbFields(TExpressionDe& s, int i) {
    TExprWordsDe* words = s.GetWords();
    if (!s.IsValidIndex(i)) return u"(none)"_s;
    TBaseExprWord* w = words->WordAt(i);
    TBaseExprGroup* group = w->GetGroup();
    // A word outside any real group has no verb form to read and prints vc:0.
    const int vc = words->IsRealGroup(group) ? group->VerbForm : 0;
    QString out = w->Text + u" ["_s + QString::number(ClassCode(w->WordClass)) + u"] pn:"_s +
                  QString::number(w->PersonNumber) + u" vt:"_s + QString::number(w->FormCode) + u" va:"_s +
                  QString::number(w->Aspect) + u" Vox:"_s + QString::number(w->Voice) + u" vc:"_s +
                  QString::number(vc);
    for (TFeature f : {FeatPerfOper, FeatPerfTense, FeatPerfModal})
        if (w->HasFeature(f)) out += u" +"_s + QString::number(FeatureCode(f));
    if (!w->ProducesOutput) out += u" silent"_s;
    return out;
}

QString germanDump(TExpressionDe& s) {
    // Emptied first so that nothing from an earlier dump stays in the result.
    s.AnalysisText.clear();
    s.DumpAnalysis();
    return s.AnalysisText;
}

} // namespace wf::testing
