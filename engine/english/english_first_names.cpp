// A capitalised word inside the sentence that is a known first name is that name, whatever the
// dictionary knows of the lower-case word: "written by Tom" is "von Tom", never "von Kater"; "I saw
// Peter" keeps "Peter". At the sentence start the capital says nothing ("Mark the page").

#include "engine/english/english_analysis.h"

#include "engine/engine_codes.h"
#include "engine/words/base_expr_word.h"
#include "foundation/text/text_primitives.h"

using namespace Qt::StringLiterals;

namespace wf {

using namespace english;

namespace {

constexpr int FeatWrittenAsIs = 191;

} // namespace

void TExpressionEn::KeepFirstNameAsWritten(int i) {
    if (i <= 0 || !IsValidIndex(i)) return;
    TBaseExprWord* w = wordOf(i);
    if (w->SentenceStart || w->HasFeature(FeatWrittenAsIs)) return;
    const QString written = !w->SourceToken.isEmpty() ? w->SourceToken : w->Text;
    // one capitalised word: no all-capitals abbreviation, no phrase, no word after an opening quote
    if (written.size() < 2 || !StartsWithUpper(written) || IsUpperText(written) || written.contains(u' ')) return;
    if (textIn(i - 1, u"<\"><“><‘><'><(><:>")) return;
    if (!TextInCategory(written, u"malename$"_s) && !TextInCategory(written, u"femalename$"_s) &&
        !TextInCategory(written, u"name$"_s))
        return;
    // "in May", "on Friday": months and days keep their readings
    if (TextInCategory(written, u"monthname$"_s) || TextInCategory(written, u"weekday$"_s)) return;
    w->Text = written;
    w->BaseForm = written;
    w->FixedRendering = written;
    w->SetWordClass(ClassNounSingular);
    w->AddFeature(FeatWrittenAsIs);
}

} // namespace wf
